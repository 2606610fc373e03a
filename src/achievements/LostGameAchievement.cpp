/*
 * Passes lost games to the filters; a null activity fails the cast.
 */
#include "achievements/LostGameAchievement.h"

#include "achievements/GameRecordActivity.h"

bool LostGameAchievement::Match(const IGameActivity* activity) {
  if (!dynamic_cast<const GameRecordActivity*>(activity)) return false;
  return PassesFilters(*activity);
}
