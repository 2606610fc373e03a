#pragma once
// AdsManager: the one component through which the game shows ads: the bottom
// banner, interstitials between screens, rewarded ads and rewarded
// interstitials, over the engine's ads provider.
//
// One instance lives for the process: the first one created becomes `ins`
// and is kept across scene changes; a later one destroys its own object.
// Before its first frame it reads the ad unit data and initialises the
// provider; once that is done (a frame later, on the main thread) it loads a
// banner, an interstitial, a rewarded ad and a rewarded interstitial (only
// the rewarded ad when "remove_ads" is set) and sets the ads' volume.
// Each request reads its unit id through AdsData::Load at that moment; with
// no ads data the request is skipped with one warning per kind ("AdsManager:
// no ads data; <kind> requests are skipped").
//
// Contracts the game relies on:
// - ShowAdsAndLoading(isMain, cb, cbClose): `cb` runs once, inside the call:
//   true when an interstitial was asked to show, false otherwise. Only after
//   true, `cbClose` runs later on the main thread, when that ad closes or
//   fails to show. The gate: ads not removed; at least TBTAVIDEO (main) or
//   TBTAVIDEO2 (other) seconds since the last interstitial, 5 s since the
//   last rewarded event, NTPGCSADS songs played; the ad loaded and younger
//   than ADMOBAEM minutes since its request.
// - ShowRewardedAd(success, fail, skip, hideLoading) ends with exactly one of
//   the three: the rewarded ad, else a rewarded interstitial, else an
//   interstitial (its end, however it ends, grants the reward), else `fail`
//   inside the call.
//
// Time stamps are the engine's real-time clock (seconds since start-up);
// ad ages are UTC from the engine's wall clock. Provider events arrive on the
// main thread; the steps that call game callbacks are posted once more to
// the main-thread queue, so they run a frame later, as with an SDK.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdsProvider.h"
#include "engine/time/WallClock.h"

class AdsData;

class AdsManager : public engine::Component {
  ENGINE_COMPONENT(AdsManager)

 public:
  static inline engine::Ref<AdsManager> ins;
  // Whether the developer keys act; a running game fills it while it lives
  // (its editor-keys switch). Unset, they never act. Reset with every world.
  static inline std::function<bool()> editorKeysOn;

  static constexpr std::string_view kNotMainShowEvent = "Ads:ShowAds:NotMain";
  static constexpr std::string_view kNoRewardedLog = "No RewardedVideo available";
  static constexpr std::string_view kNoRewardedEvent = "Ads:FailedShow:RewardedVideo";
  static constexpr std::string_view kInGameBannerSkipLog = "Skip show banner ads in game because of config";
  static constexpr float kLoadingFadeSeconds = 0.5f;
  // Least seconds between a rewarded-flow event and an interstitial.
  static constexpr float kRewardGapSeconds = 5.0f;

  // The ad object of one kind: which unit it was made for, and a number
  // that tells its events from those of the ad it replaced.
  struct AdRef {
    std::string unitId;
    uint64_t serial = 0;
  };

  std::optional<AdRef> bannerView;
  std::optional<AdRef> interstitialAd;
  std::optional<AdRef> rewardedAd;
  std::optional<AdRef> rewardedInterstitialAd;
  bool isShowBanner = false;  // the game showed the banner last (not hid it)
  bool adsRemoved = false;
  bool rewardEarned = false;
  float lastTimeShowAdsReward = 0;
  bool bannerLoaded = false;       // a banner loaded at least once; never cleared
  bool bannerLoadFinished = false;  // a banner load ended, loaded or failed
  bool sdkInitialized = false;
  std::shared_ptr<AdsData> adsData;
  engine::DateTime interstitialRequestTime;
  engine::DateTime rewardedRequestTime;
  engine::DateTime rewardedInterstitialLoadTime;

  float LastTimeShowAdsFullVideo() const { return lastTimeShowAdsFullVideo_; }
  // True from an interstitial shown for ShowAdsAndLoading (or in place of a
  // rewarded ad) until its close callback has run.
  bool isRequesting() const { return static_cast<bool>(adsFullScreenCloseCb_); }
  float LastTimeShowAdsFullVideo2() const { return lastTimeShowAdsFullVideo2_; }

  AdsManager();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose);
  // The ad gate before a scene change, for a caller with its own two
  // answers: the interstitial flow of ins (ShowAdsAndLoading) calls `shown`
  // (false: no ad will show) and, after an ad, `closed`. Without a manager
  // only `closed` runs, at once, after the warning `noManagerWarning` when
  // one is given.
  static void PassInterstitial(bool isMain, std::function<void(bool)> shown, std::function<void()> closed,
                               std::string_view noManagerWarning = {});
  // The same gate for a step: `go` runs once the flow lets it through:
  // inside the call when no ad is shown, after the close when one is, at
  // once without a manager. An empty `go` is allowed.
  static void ThenAfterInterstitial(bool isMain, std::function<void()> go, std::string_view noManagerWarning = {});
  bool CanShowInterstitial(bool isMain) const;
  void ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb, std::function<void()> skipCb,
                      bool isHideLoading);
  void ShowRewardedInterstitialAd(std::function<void()> successCb, std::function<void()> failCb,
                                  std::function<void()> skipCb);
  bool IsRewardedInterstitialAdReady();
  void showBannerView(bool checkInGame);
  void hideBannerView(bool force);
  void RemoveAdsSuccess();

  void Init(bool flag);
  void requestAds();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void RequestRewardedInterstitial();

  void Reward();
  void RewardSkip();
  void RewardError();

 private:
  void OnSdkInitialized();
  void ShowInterstitial(bool isMain, std::function<void(bool)> shown, std::function<void()> closed);
  void OnFullScreenAdClosed();
  void OnInterstitialEnded(uint64_t serial);
  void OnRewardedEnded(uint64_t serial);
  void ShowBannerIfLoaded();
  void DisplayBanner();
  bool IsStale(const engine::DateTime& stamp) const;
  bool IsReady(const std::optional<AdRef>& ad, engine::AdKind kind) const;
  // The unit id of a kind from AdsData::Load, or none (warned once per kind,
  // naming it).
  std::optional<std::string> UnitId(std::string AdsData::*field, int warnBit, std::string_view kind);
  // Runs `step` on the main thread at a later frame, while the manager lives.
  void PostToMain(std::function<void(AdsManager&)> step);
  void HandleEditorKeys();

  float lastTimeShowAdsFullVideo_ = -1000000;
  float lastTimeShowAdsFullVideo2_ = 0;
  std::function<void()> adsRewardSuccessCb_, adsRewardFailCb_, adsRewardSkipCb_;
  std::function<void()> adsFullScreenCloseCb_;
  uint64_t nextSerial_ = 1;
  int missingDataWarned_ = 0;
  bool bannerRoutineDone_ = false;
};
