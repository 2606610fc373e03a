/*
 * Keeps the list of touched lanes and builds the log text of a record.
 */
#include "achievements/GameResultRecord.h"

#include <algorithm>

#include "util/Locale.h"
#include "util/TextUtil.h"

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void GameResultRecord::OnPressedLane(int32_t lane) {
  // The linear search keeps first-touch order: touches 2, 0, 2 leave {2, 0}, a count of 2.
  if (std::ranges::find(pressedLanes_, lane) == pressedLanes_.end()) pressedLanes_.push_back(lane);
}

std::string GameResultRecord::ToString() const {
  // The leading :: is needed for the enum texts, since inside this member the plain name ToString
  // finds the member itself.
  return "accuracy: " + TextUtil::ShortestText(accuracy_) + ", miss " + std::to_string(missCount_) + ", rating " +
         std::to_string(topPercent_) + ", date " + Locale::FormatGeneralDateTime(date_) + ", difficulty " +
         std::string(::ToString(difficulty_)) + ", week " + std::to_string(week_) + ", game mode " +
         std::string(::ToString(GetGameMode())) + ", clear week " + BoolText(isClearWeek_) + ", song id " + songId_ +
         ", pressed lane " + std::to_string(PressedLaneCount()) + ", try week " + BoolText(isTryWeek_);
}
