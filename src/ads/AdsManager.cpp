#include "ads/AdsManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/services/Ads.h"
#include "online/AnalyticsHub.h"

namespace {

// One ShowAdsAndLoading call. It lives in the provider's callbacks, not in
// the manager, so the caller hears its answer even if the manager is gone.
struct AdRequest {
  std::function<void(bool)> cb;
  std::function<void()> cbClose;
  bool isMain = false;
  bool answered = false;
  bool shown = false;
};

}  // namespace

void AdsManager::Awake() {
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<AdsManager>(this);
  engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
  engine::AdsProvider& ads = engine::Ads::Get();
  // A second request while one runs would replace the first one's listener
  // (the provider keeps one per unit) and leave its caller unanswered.
  if (requesting_ || ads.isShowingFullScreen()) {
    if (cb) cb(false);
    return;
  }
  requesting_ = true;

  auto request = std::make_shared<AdRequest>();
  request->cb = std::move(cb);
  request->cbClose = std::move(cbClose);
  request->isMain = isMain;
  engine::Ref<AdsManager> self(this);
  auto finish = [self] {
    if (AdsManager* manager = self.get()) manager->requesting_ = false;
  };
  auto answer = [request, finish](bool shown) {
    if (request->answered) return;
    request->answered = true;
    request->shown = shown;
    if (!shown) finish();
    if (request->cb) request->cb(shown);
  };

  const std::string unitId(kInterstitialUnitId);
  engine::AdListener listener;
  listener.loaded = [unitId] { engine::Ads::Get().Show(engine::AdKind::Interstitial, unitId); };
  listener.failedToLoad = [answer](const std::string&) { answer(false); };
  listener.failedToShow = [answer](const std::string&) { answer(false); };
  listener.shown = [request, answer] {
    if (!request->isMain) AnalyticsHub::Instance().GameProgress().DesignEvent(kNotMainShowEvent);
    answer(true);
  };
  listener.closed = [request, finish] {
    if (!request->shown) return;
    finish();
    if (request->cbClose) request->cbClose();
  };
  ads.Load(engine::AdUnit{engine::AdKind::Interstitial, unitId}, std::move(listener));
}

// --- rewarded video ----------------------------------------------------------------

void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onSkip, bool /*hideLoading*/) {
  engine::AdsProvider& ads = engine::Ads::Get();
  if (ads.isShowingFullScreen()) {
    if (onFail) onFail();
    return;
  }
  struct RewardedRequest {
    bool rewarded = false;
    bool answered = false;
  };
  auto request = std::make_shared<RewardedRequest>();
  auto fail = [request, onFail](const std::string&) {
    if (request->answered) return;
    request->answered = true;
    if (onFail) onFail();
  };
  const std::string unitId(kRewardedUnitId);
  engine::AdListener listener;
  listener.loaded = [unitId] { engine::Ads::Get().Show(engine::AdKind::Rewarded, unitId); };
  listener.failedToLoad = fail;
  listener.failedToShow = fail;
  listener.rewardEarned = [request](const engine::AdReward&) { request->rewarded = true; };
  listener.closed = [request, onSuccess, onSkip] {
    if (request->answered) return;
    request->answered = true;
    if (request->rewarded) {
      if (onSuccess) onSuccess();
    } else if (onSkip) {
      onSkip();
    }
  };
  ads.Load(engine::AdUnit{engine::AdKind::Rewarded, unitId}, std::move(listener));
}
