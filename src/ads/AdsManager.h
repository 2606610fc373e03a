#pragma once
// AdsManager: the game's interstitial flow over the engine's ads provider.
//
// One instance lives for the process: the first one created becomes `ins`
// and is kept across scene changes; a later one destroys its own object
// (deferred), leaving `ins` untouched.
//
// ShowAdsAndLoading(isMain, cb, cbClose) asks for an interstitial:
//   - `cb` runs exactly once: true when an ad is being shown, false when none
//     will be (the provider failed to load or to show it, a full-screen ad
//     already covers the game, or another request is still under way);
//   - `cbClose` runs only after a shown ad has closed, never otherwise;
//   - when an ad is shown and `isMain` is false, the design event
//     "Ads:ShowAds:NotMain" is sent.
// Every callback runs on the main thread; an answer that is known at once
// (a request already under way, a full-screen ad on screen) is given inside
// the call. Either callback may be empty.
//
// The reward-paying ads (a rewarded ad and a rewarded interstitial) are
// loaded when the manager starts; the rewarded ad again at the end of every
// ShowRewardedAd, the rewarded interstitial at every readiness check that
// finds none ready.
//
// ShowRewardedAd(onSuccess, onFail, onSkip, hideLoading) shows the first
// that is ready of: the rewarded ad, the rewarded interstitial, a loaded
// interstitial (through ShowAdsAndLoading; its closing counts as success).
// With none it calls onFail at once, logs kNoRewardedLog and sends
// kNoRewardedEvent. It ends with exactly one of the three (each may be
// empty), then shows the banner again and, with hideLoading, fades the
// loading overlay out over kLoadingFadeSeconds.
//
// ShowRewardedInterstitialAd(onSuccess, onFail, onSkip): with a rewarded
// interstitial ready, fades the loading overlay in (kLoadingFadeSeconds) and
// shows the ad behind it; the callers end the overlay. None ready: onFail at
// once. A reward means the ad closed after it was earned (RewardedAdSlot).
//
// showBannerView / hideBannerView record whether the banner is wanted on
// screen; the banner flow itself (ad units, refresh) is not built yet, so
// they only set `isBannerShown`. Their flag argument is kept for callers.
#include <functional>
#include <string>
#include <string_view>

#include "ads/RewardedAdSlot.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager : public engine::Component {
  ENGINE_COMPONENT(AdsManager)

 public:
  static inline engine::Ref<AdsManager> ins;

  // The interstitial ad unit asked for.
  static constexpr std::string_view kInterstitialUnitId = "interstitial";
  static constexpr std::string_view kNotMainShowEvent = "Ads:ShowAds:NotMain";
  static constexpr std::string_view kRewardedUnitId = "rewarded";
  static constexpr std::string_view kRewardedInterstitialUnitId = "rewarded_interstitial";
  static constexpr std::string_view kNoRewardedLog = "No RewardedVideo available";
  static constexpr std::string_view kNoRewardedEvent = "Ads:FailedShow:RewardedVideo";
  static constexpr float kLoadingFadeSeconds = 0.5f;

  void Awake() override;

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);

  // True from a ShowAdsAndLoading call until its `cb` (or, for a shown ad,
  // its `cbClose`) has run.
  bool isRequesting() const { return requesting_; }

  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::function<void()> onSkip,
                      bool hideLoading);
  void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                  std::function<void()> onSkip);
  bool IsRewardedInterstitialAdReady();

  void showBannerView(bool /*isForce*/) { isBannerShown = true; }
  void hideBannerView(bool /*isForce*/) { isBannerShown = false; }
  bool isBannerShown = false;

 private:
  bool requesting_ = false;
  RewardedAdSlot rewarded_{engine::AdKind::Rewarded, std::string(kRewardedUnitId)};
  RewardedAdSlot rewardedInterstitial_{engine::AdKind::RewardedInterstitial, std::string(kRewardedInterstitialUnitId)};
};
