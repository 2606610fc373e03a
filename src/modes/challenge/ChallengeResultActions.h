#pragma once
// ChallengeResultActions: what both challenge result panels (the win-or-lose
// panel and the broken panel) do alike, kept in one place:
// - whether the get-over-by-ad offer shows: no achievement of the challenge
//   is got over for it (its own marks only, not the unlock-all state) and
//   the challenge has a next one; no challenge, no offer;
// - the get-over-by-ad flow: a watched ad sets both marks of the pair,
//   shows the road map in place and reports OnWatchAdsToGetOver; a missing
//   or failed ad shows kNoAdsToast and changes nothing;
// - the replay: one per result scene (GameResultSceneController's
//   isReplayPress), which holds a load of the challenge game scene, waits
//   kReplayDelaySeconds and lets the scene's replay go on.
#include <functional>
#include <memory>
#include <string_view>

#include "ads/AdMessages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class BaseChallenge;
class ChallengeAchievement;
class ChallengeController;

class ChallengeResultActions {
 public:
  ChallengeResultActions() = delete;

  static constexpr float kReplayDelaySeconds = 1.0f;
  static constexpr std::string_view kNoAdsToast = AdMessages::kNoAdsToast;
  static constexpr std::string_view kNoAdsLog = AdMessages::kNoAdsLog;

  static bool OffersGetOver(const BaseChallenge* challenge);

  // The failure action of the ad: kNoAdsLog to the debug log, then the toast.
  static std::function<void()> MakeAdFailure();
  // Asks for the rewarded ad; `fail` also answers a scene without an ads
  // manager. The pair and the road map are read when the ad pays.
  static void GetOverByAd(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> achievement,
                          engine::Ref<ChallengeController> roadMap, const std::function<void()>& fail);
  static void OnGetOverByAd(BaseChallenge* challenge, ChallengeAchievement* achievement, ChallengeController* roadMap);

  // Starts the replay on `host` unless the scene already has one.
  static void Replay(engine::Component& host);

 private:
  static engine::Routine ReplayCor();
};
