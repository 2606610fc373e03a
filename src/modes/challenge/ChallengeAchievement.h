#pragma once
// ChallengeAchievement: the achievement kind that states a challenge's
// condition through its filters. The challenge screens always list it.
// The challenge test hands it the finished song of a challenge game; the
// running reports of the song (progress, a broken challenge) complete
// nothing.
#include "achievements/BaseAchievement.h"
#include "achievements/SongFinishedActivity.h"

class ChallengeAchievement : public BaseAchievement {
 public:
  bool Show() override { return true; }
  bool Match(const IGameActivity* activity) override {
    return dynamic_cast<const SongFinishedActivity*>(activity) && PassesFilters(*activity);
  }
};
