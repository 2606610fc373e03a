#pragma once
// ChallengeEventTracker: IChallengeEvent over the engine's analytics service
// of the current world. No state: each call is one design event.
#include "online/IChallengeEvent.h"

class ChallengeEventTracker : public IChallengeEvent {
 public:
  void OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) override;
  void OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) override;
  void OnBrokeChallengePlaying(std::string_view challengeId, std::string_view achievementId) override;
  void OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view achievementId) override;
  void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) override;
  void OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) override;
  void OnChallengeFailed(std::string_view challengeId, std::string_view achievementId) override;
};
