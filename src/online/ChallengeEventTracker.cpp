/*
 * Turns challenge callbacks into colon-separated design events for the analytics service. The
 * public methods supply an event word and the two ids, and Send joins them and fetches the service
 * at the moment of the call, so nothing is kept between events.
 */
#include "online/ChallengeEventTracker.h"

#include <string>

#include "engine/services/Analytics.h"

namespace {

// OnChallengeFailed("c1", "a2") becomes "IChallengeEvent:OnChallengeFailed:c1:a2". An empty id
// still leaves its colon, so the later parts keep their position.
void Send(std::string_view what, std::string_view challengeId, std::string_view achievementId,
          std::string_view suffix = {}) {
  std::string text = "IChallengeEvent:" + std::string(what) + ":" + std::string(challengeId) + ":" +
                     std::string(achievementId);
  // Without a suffix no trailing colon is written.
  if (!suffix.empty()) text += ":" + std::string(suffix);
  engine::Analytics::Get().AddDesignEvent(text);
}

}  // namespace

void ChallengeEventTracker::OnStartedChallenge(std::string_view challengeId, std::string_view achievementId) {
  Send("OnStartedChallenge", challengeId, achievementId);
}
void ChallengeEventTracker::OnChallengeCollected(std::string_view challengeId, std::string_view achievementId) {
  Send("OnChallengeCollected", challengeId, achievementId);
}
void ChallengeEventTracker::OnBrokeChallengePlaying(std::string_view challengeId, std::string_view achievementId) {
  // Both break events share the word "OnBrokeChallenge"; only the last part, "playing" or
  // "endGame", tells them apart.
  Send("OnBrokeChallenge", challengeId, achievementId, "playing");
}
void ChallengeEventTracker::OnBrokeChallengeEndGame(std::string_view challengeId, std::string_view achievementId) {
  Send("OnBrokeChallenge", challengeId, achievementId, "endGame");
}
void ChallengeEventTracker::OnWatchAdsToGetOver(std::string_view challengeId, std::string_view achievementId) {
  Send("OnWatchAdsToGetOver", challengeId, achievementId);
}
void ChallengeEventTracker::OnWatchAdsToPlay(std::string_view challengeId, std::string_view achievementId) {
  Send("OnWatchAdsToPlay", challengeId, achievementId);
}
void ChallengeEventTracker::OnChallengeFailed(std::string_view challengeId, std::string_view achievementId) {
  Send("OnChallengeFailed", challengeId, achievementId);
}
