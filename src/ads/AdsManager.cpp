#include "ads/AdsManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/core/Objects.h"
#include "engine/services/Ads.h"
#include "online/AnalyticsHub.h"
#include "ui/AlphaLoading.h"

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
  rewarded_.Load();
  rewardedInterstitial_.Load();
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

void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onSkip, bool hideLoading) {
  engine::Ref<AdsManager> self(this);
  RewardedAdSlot::Outcome outcome{std::move(onSuccess), std::move(onFail), std::move(onSkip), [self, hideLoading] {
                                    AdsManager* manager = self.get();
                                    if (!manager) return;
                                    manager->rewarded_.Load();
                                    manager->showBannerView(false);
                                    if (hideLoading && AlphaLoading::instance)
                                      AlphaLoading::instance->EndLoading(kLoadingFadeSeconds);
                                  }};
  if (rewarded_.IsReady()) return rewarded_.Show(std::move(outcome));
  if (rewardedInterstitial_.IsReady()) return rewardedInterstitial_.Show(std::move(outcome));
  if (engine::Ads::Get().IsReady(engine::AdKind::Interstitial, kInterstitialUnitId)) {
    // The interstitial pays no reward: its closing is the success, and an ad
    // that does not appear after all is the failure.
    auto shared = std::make_shared<RewardedAdSlot::Outcome>(std::move(outcome));
    auto finish = [shared](std::function<void()> RewardedAdSlot::Outcome::*which) {
      if (const auto& callback = (*shared).*which) callback();
      if (shared->after) shared->after();
    };
    ShowAdsAndLoading(
        true, [finish](bool shown) { if (!shown) finish(&RewardedAdSlot::Outcome::onFail); },
        [finish] { finish(&RewardedAdSlot::Outcome::onSuccess); });
    return;
  }
  engine::Log::Info(kNoRewardedLog);
  AnalyticsHub::Instance().GameProgress().DesignEvent(kNoRewardedEvent);
  if (outcome.onFail) outcome.onFail();
  outcome.after();
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                            std::function<void()> onSkip) {
  if (!IsRewardedInterstitialAdReady()) {
    if (onFail) onFail();
    return;
  }
  if (AlphaLoading* loading = AlphaLoading::Instance()) loading->StartLoading(kLoadingFadeSeconds);
  rewardedInterstitial_.Show({std::move(onSuccess), std::move(onFail), std::move(onSkip), {}});
}

bool AdsManager::IsRewardedInterstitialAdReady() {
  if (rewardedInterstitial_.IsReady()) return true;
  rewardedInterstitial_.Load();
  return false;
}
