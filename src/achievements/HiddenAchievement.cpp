/*
 * Lets a finished song through to the filters unless it is the tutorial.
 */
#include "achievements/HiddenAchievement.h"

#include "achievements/SongFinishedActivity.h"
#include "catalogue/Song.h"

bool HiddenAchievement::Match(const IGameActivity* activity) {
  const auto* finished = dynamic_cast<const SongFinishedActivity*>(activity);
  // A null activity casts to null and stops here, before the dereference below.
  if (!finished || finished->GetResultRecord().SongId() == Song::TutorialId) return false;
  return PassesFilters(*activity);
}
