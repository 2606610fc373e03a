#pragma once
// IChallengeEvent: the challenge mode's analytics: one design event per
// call, "IChallengeEvent:<what>:<challenge id>:<achievement id>[:<when>]".
#include <string_view>

#include "online/IAnalyticsTracker.h"

class IChallengeEvent : public IAnalyticsTracker {
 public:
  virtual void OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnBrokeChallengePlaying(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) = 0;
  virtual void OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) = 0;
  // Kept for a failed attempt; the mode sends it nowhere yet.
  virtual void OnChallengeFailed(std::string_view challengeId, std::string_view achievementId) = 0;
};
