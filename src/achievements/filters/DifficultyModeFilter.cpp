/*
 * Compares a finished game's difficulty with the chosen one and words that condition.
 */
#include "achievements/filters/DifficultyModeFilter.h"

#include "achievements/GameResultActivity.h"

bool DifficultyModeFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  // A missing event or another kind leaves result null and answers false.
  return result && result->MatchRecorder().Difficulty() == difficultMode;
}

std::string DifficultyModeFilter::Description() { return "Play in " + std::string(ToString(difficultMode)) + " mode"; }
