/*
 * Carries the ad and replay actions that the challenge result panels share. The class keeps no
 * state: the caller hands in the challenge, the achievement and the road map, and the replay lock
 * lives on the result scene's controller. Both actions finish later, one in an ad callback and one
 * in a coroutine, so whatever may have gone by then is checked again.
 */
#include "modes/challenge/ChallengeResultActions.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "engine/log/Log.h"
#include "hud/GameResultSceneController.h"
#include "modes/challenge/BaseChallenge.h"
#include "modes/challenge/ChallengeAchievement.h"
#include "modes/challenge/ChallengeController.h"
#include "online/AnalyticsHub.h"
#include "ui/ToastManager.h"
#include "util/DebugLog.h"

bool ChallengeResultActions::OffersGetOver(const BaseChallenge* challenge) {
  if (!challenge) return false;
  // One mark is enough to withdraw the offer: with three achievements of which only the second is
  // got over, the answer is false. Null entries are passed over.
  for (const auto& achievement : challenge->ChallengeAchievements())
    if (achievement && achievement->IsGotOver(challenge->id)) return false;
  return challenge->HasNextChallenge();
}

std::function<void()> ChallengeResultActions::MakeAdFailure() {
  return [] {
    DebugLog::Log(kNoAdsLog);
    ShowToast(kNoAdsToast);
  };
}

void ChallengeResultActions::GetOverByAd(std::shared_ptr<BaseChallenge> challenge,
                                         std::shared_ptr<ChallengeAchievement> achievement,
                                         engine::Ref<ChallengeController> roadMap, const std::function<void()>& fail) {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    if (fail) fail();
    return;
  }
  // The callback owns the pair through shared pointers, so it outlives the panel's own references
  // while the ad runs. The road map is held as a Ref and resolved only when the callback runs, and
  // may be null then.
  ads->ShowRewardedAd(
      [challenge = std::move(challenge), achievement = std::move(achievement), roadMap] {
        OnGetOverByAd(challenge.get(), achievement.get(), roadMap.get());
      },
      fail, {}, true);
}

void ChallengeResultActions::OnGetOverByAd(BaseChallenge* challenge, ChallengeAchievement* achievement,
                                           ChallengeController* roadMap) {
  // The offer is only shown with a playing pair; a pair gone since then
  // has nothing to mark.
  if (!challenge || !achievement) {
    engine::Log::Warning(BaseChallenge::kNoPlayingWarning);
    return;
  }
  // The marks are set before the road map opens, so that what it shows can already take them into
  // account. The report is sent even when the road map is gone.
  achievement->SetGotOverByAds(challenge->id);
  if (roadMap) roadMap->Show();
  AnalyticsHub::Instance().ChallengeEvent().OnWatchAdsToGetOver(challenge->id, achievement->id);
}

void ChallengeResultActions::Replay(engine::Component& host) {
  GameResultSceneController* scene = GameResultSceneController::ins.get();
  // The flag sits on the scene controller, so a press on one panel also blocks the other.
  if (!scene || scene->isReplayPress) return;
  host.StartCoroutine(ReplayCor());
  scene->isReplayPress = true;
}

engine::Routine ChallengeResultActions::ReplayCor() {
  // The load starts before the wait, so the delay also serves as loading time.
  if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->StartLoadNextLevel();
  co_await engine::WaitForSeconds(kReplayDelaySeconds);
  // Looked up anew, since the scene controller seen before the wait may be gone a second later.
  if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->ReplayLevel();
}
