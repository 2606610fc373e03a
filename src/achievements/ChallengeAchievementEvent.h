#pragma once
// ChallengeAchievementEvent: the game event that carries a challenge's
// achievement itself (never a copy).
#include <memory>
#include <utility>

#include "achievements/IGameEvent.h"

class ChallengeAchievement;

class ChallengeAchievementEvent : public IGameEvent {
 public:
  explicit ChallengeAchievementEvent(std::shared_ptr<::ChallengeAchievement> challengeAchievement)
      : challengeAchievement_(std::move(challengeAchievement)) {}

  const std::shared_ptr<::ChallengeAchievement>& ChallengeAchievement() const { return challengeAchievement_; }

 private:
  std::shared_ptr<::ChallengeAchievement> challengeAchievement_;
};
