/*
 * Builds, checks and words a condition on how many lanes a finished game's record counts as
 * pressed.
 */
#include "achievements/filters/LimitLaneFilter.h"

#include "achievements/GameResultActivity.h"

std::shared_ptr<LimitLaneFilter> LimitLaneFilter::Create(int32_t limitLane) {
  auto filter = std::make_shared<LimitLaneFilter>();
  filter->limitLane = limitLane;
  return filter;
}

bool LimitLaneFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  // The record is read only once the cast has succeeded, so other events answer false.
  return result && result->MatchRecorder().PressedLaneCount() == limitLane;
}

std::string LimitLaneFilter::Description() { return "Only press on " + std::to_string(limitLane) + " lanes"; }
