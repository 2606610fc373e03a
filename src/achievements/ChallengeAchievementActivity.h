#pragma once
// ChallengeAchievementActivity: an activity that carries a challenge's
// achievement. It belongs to the activity model only: no handler declares
// it and the game builds none, so pushed on the bus it simply waits.
#include <memory>
#include <utility>

#include "achievements/ChallengeAchievementEvent.h"
#include "achievements/GameActivityBase.h"

class ChallengeAchievementActivity : public GameActivityBase {
 public:
  explicit ChallengeAchievementActivity(std::shared_ptr<::ChallengeAchievement> challengeAchievement)
      : challengeAchievement_(std::move(challengeAchievement)) {}

  const std::shared_ptr<::ChallengeAchievement>& ChallengeAchievement() const { return challengeAchievement_; }
  std::shared_ptr<IGameEvent> ToGameEvent() const override {
    return std::make_shared<ChallengeAchievementEvent>(challengeAchievement_);
  }

 private:
  std::shared_ptr<::ChallengeAchievement> challengeAchievement_;
};
