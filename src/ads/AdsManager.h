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
// showBannerView / hideBannerView record whether the banner is wanted on
// screen; the banner flow itself (ad units, refresh) is not built yet, so
// they only set `isBannerShown`. Their flag argument is kept for callers.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsManager : public engine::Component {
  ENGINE_COMPONENT(AdsManager)

 public:
  static inline engine::Ref<AdsManager> ins;

  // The interstitial ad unit asked for.
  static constexpr std::string_view kInterstitialUnitId = "interstitial";
  static constexpr std::string_view kNotMainShowEvent = "Ads:ShowAds:NotMain";

  void Awake() override;

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);

  // True from a ShowAdsAndLoading call until its `cb` (or, for a shown ad,
  // its `cbClose`) has run.
  bool isRequesting() const { return requesting_; }

  void showBannerView(bool /*isForce*/) { isBannerShown = true; }
  void hideBannerView(bool /*isForce*/) { isBannerShown = false; }
  bool isBannerShown = false;

  // --- rewarded video (least form for the result panel's unlocks) ----------
  // Shows the rewarded unit: `onSuccess` after a reward, `onSkip` when it
  // closes without one, `onFail` when none loads or shows (at once when a
  // full-screen ad already covers the game). Any callback may be empty.
  static constexpr std::string_view kRewardedUnitId = "rewarded";
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::function<void()> onSkip,
                      bool hideLoading);

 private:
  bool requesting_ = false;
};
