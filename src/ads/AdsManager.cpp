/*
 * Loads and shows the banner, interstitial, rewarded and rewarded interstitial ads, and carries
 * each outcome back to the caller's callbacks. A request takes a new serial and hands the provider
 * a listener that reaches the manager through an engine::Ref, so events can be dropped once the
 * manager or the ad they belong to is gone. The show methods store the caller's callbacks in
 * members; provider events then take them out again through posted main-thread steps. The
 * interstitial and rewarded flows share the time stamps that CanShowInterstitial reads, and also
 * the loading overlay and the banner, which is hidden around a full-screen ad.
 */
#include "ads/AdsManager.h"

#include <utility>

#include "ads/AdsData.h"
#include "ads/BannerArea.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneAdGate.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "ui/AlphaLoading.h"

namespace {

using engine::AdKind;

float Now() { return engine::Time::realtimeSinceStartup(); }

void OverlayOn() {
  if (AlphaLoading* loading = AlphaLoading::Instance()) loading->StartLoading(AdsManager::kLoadingFadeSeconds);
}

void OverlayOff() {
  if (AlphaLoading* loading = AlphaLoading::Instance()) loading->EndLoading(AdsManager::kLoadingFadeSeconds);
}

void DesignEvent(std::string_view id) { engine::Analytics::Get().AddDesignEvent(id); }

void AdEvent(engine::AdEventType type, const std::string& unitId) {
  engine::Analytics::Get().AddAdEvent(engine::AdAction::Show, type, engine::Ads::Get().networkName(), unitId);
}

// Every scene change passes this flow before its scene activates.
const bool kInterstitialGateFilled = [] {
  // The constant exists for the side effect of its initialiser: the gate is filled during static
  // initialisation, with no call from the game needed.
  SceneAdGate::pass = &AdsManager::PassInterstitial;
  return true;
}();

// Bits of the one-time warnings about missing ads data.
enum MissingData { kBannerData = 1, kInterstitialData = 2, kRewardedData = 4, kRewardedInterstitialData = 8 };

const bool kResetRegistered = [] {
  // editorKeysOn is static and so outlives a world; clearing it keeps a callable that belongs to
  // the old world from being called in the next one.
  engine::World::RegisterStaticReset([] { AdsManager::editorKeysOn = nullptr; });
  return true;
}();

}  // namespace

AdsManager::AdsManager() {
  // One reading seeds all three stamps, so ages count from construction until a request or a load
  // overwrites them.
  const engine::DateTime now = engine::WallClock::UtcNow();
  interstitialRequestTime = now;
  rewardedRequestTime = now;
  rewardedInterstitialLoadTime = now;
}

void AdsManager::Awake() {
  // A second manager removes its own object and leaves ins alone, so the first keeps its loaded
  // ads and pending callbacks.
  if (ins && ins.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  ins = engine::Ref<AdsManager>(this);
  engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  // A manager that did not become ins must not initialise, or it would request a second set of
  // ads.
  if (ins.get() != this) return;
  adsData = AdsData::Load();
  Init(false);
}

void AdsManager::OnDestroy() {
  // The comparison matters when a duplicate is destroyed: its end must not clear the reference to
  // the manager still in use.
  if (ins.get() == this) ins = {};
}

void AdsManager::Init(bool /*flag*/) {
  // The provider initialises at once; its completion arrives like an SDK's,
  // on the main thread at a later frame, and hands the step on once more.
  engine::Ref<AdsManager> self(this);
  engine::PostToMainThread([self] {
    if (AdsManager* manager = self.get()) manager->PostToMain([](AdsManager& m) { m.OnSdkInitialized(); });
  });
}

void AdsManager::OnSdkInitialized() {
  // Read before any request, because requestAds and RequestBanner both test adsRemoved.
  adsRemoved = GameStatic::isRemoveAds();
  if (adsRemoved) {
    RequestRewardBasedVideo();
  } else {
    requestAds();
  }
  engine::Ads::Get().SetApplicationVolume(GameConstants::ADSVOLUME);
  // From here on OnApplicationPause may set the ads' volume too; before this point it leaves the
  // provider alone.
  sdkInitialized = true;
}

void AdsManager::Update() {
  // The banner start-up step: the first banner load that ends shows it.
  if (!bannerRoutineDone_ && bannerLoadFinished) {
    bannerRoutineDone_ = true;
    showBannerView(false);
  }
  HandleEditorKeys();
}

void AdsManager::HandleEditorKeys() {
  // A development shortcut: forget the ads without releasing them, to try
  // the paths that find none.
  if (!editorKeysOn || !editorKeysOn() || !engine::Input::GetKeyDown(engine::KeyCode::F)) return;
  // Dropping the references also silences those ads' serial-checked events, since the check needs
  // a held ad. The rewarded interstitial is left as it is.
  bannerView.reset();
  interstitialAd.reset();
  rewardedAd.reset();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (paused) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  } else {
    // Ads can expire while the app is in the background, so the return replaces those past their
    // age limit. A stamp still within the limit leaves its ad untouched.
    if (IsStale(interstitialRequestTime)) RequestInterstitial();
    if (IsStale(rewardedRequestTime)) RequestRewardBasedVideo();
    if (IsStale(rewardedInterstitialLoadTime)) RequestRewardedInterstitial();
  }
  if (sdkInitialized) engine::Ads::Get().SetApplicationVolume(GameConstants::ADSVOLUME);
}

void AdsManager::PostToMain(std::function<void(AdsManager&)> step) {
  engine::Ref<AdsManager> self(this);
  // The step receives the manager as a parameter and the queue holds only a Ref, so callers need
  // not capture this, and a step whose manager has gone is dropped.
  engine::PostToMainThread([self, step = std::move(step)] {
    if (AdsManager* manager = self.get()) step(*manager);
  });
}

bool AdsManager::IsStale(const engine::DateTime& stamp) const {
  // Whole seconds are turned into fractional minutes, and the limit itself counts as stale. With a
  // limit of 60, a stamp 3599 seconds old gives 59.98 and is fresh, while 3600 seconds gives 60
  // and is stale.
  const double minutes =
      double(engine::WallClock::UtcNow().ToUnixSeconds() - stamp.ToUnixSeconds()) / 60.0;
  return minutes >= GameConstants::ADMOBAEM;
}

bool AdsManager::IsReady(const std::optional<AdRef>& ad, AdKind kind) const {
  // A held AdRef means only that an ad was requested or loaded; whether it can be shown now is the
  // provider's answer.
  return ad && engine::Ads::Get().IsReady(kind, ad->unitId);
}

std::optional<std::string> AdsManager::UnitId(std::string AdsData::*field, int warnBit, std::string_view kind) {
  std::shared_ptr<AdsData> data = AdsData::Load();
  if (data) return (*data).*field;
  // Each kind owns one bit, so one kind's warning does not silence another's. After the banner (1)
  // and rewarded (4) warnings the mask is 5; 5 & 2 is 0, so the interstitial still warns and the
  // mask becomes 7.
  if (!(missingDataWarned_ & warnBit)) {
    missingDataWarned_ |= warnBit;
    engine::Log::Warning("AdsManager: no ads data; " + std::string(kind) + " requests are skipped");
  }
  return std::nullopt;
}

// --- interstitial ------------------------------------------------------------

void AdsManager::ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) {
  engine::Ref<AdsManager> self(this);
  // Runs inside ShowInterstitial, before this call returns. The caller's cb comes last, so on true
  // it already finds the overlay up and the banner hidden.
  auto shown = [self, isMain, cb = std::move(cb)](bool isShown) {
    if (isShown) {
      OverlayOn();
      if (AdsManager* manager = self.get()) {
        manager->hideBannerView(true);
        // Both stamps move whatever isMain is, so an ad shown for one sort of caller also delays
        // the other sort.
        manager->lastTimeShowAdsFullVideo_ = Now();
        manager->lastTimeShowAdsFullVideo2_ = Now();
      }
      if (!isMain) engine::Analytics::Get().AddDesignEvent(kNotMainShowEvent, 1.0);
    }
    if (cb) cb(isShown);
  };
  // Brings the banner back before the caller's own close step, which may go on to change the
  // scene.
  auto closed = [self, cbClose = std::move(cbClose)] {
    if (AdsManager* manager = self.get()) manager->showBannerView(false);
    if (cbClose) cbClose();
  };
  ShowInterstitial(isMain, std::move(shown), std::move(closed));
}

void AdsManager::PassInterstitial(bool isMain, std::function<void(bool)> shown, std::function<void()> closed,
                                  std::string_view noManagerWarning) {
  AdsManager* ads = ins.get();
  if (!ads) {
    if (!noManagerWarning.empty()) engine::Log::Warning(std::string(noManagerWarning));
    if (closed) closed();
    return;
  }
  ads->ShowAdsAndLoading(isMain, std::move(shown), std::move(closed));
}

void AdsManager::ThenAfterInterstitial(bool isMain, std::function<void()> go, std::string_view noManagerWarning) {
  // Two copies of go are handed over, but one call reaches just one of them. A refusal calls the
  // first with false and drops the second; a shown ad calls the first with true, which does
  // nothing, and leaves go to the close; with no manager only the second runs.
  PassInterstitial(
      isMain,
      [go](bool isShow) {
        if (!isShow && go) go();
      },
      [go] {
        if (go) go();
      },
      noManagerWarning);
}

bool AdsManager::CanShowInterstitial(bool isMain) const {
  const float now = Now();
  // The two stamps start differently: -1000000 for main, 0 for the other. Ten seconds after
  // start-up the main gap is 1000010 and passes, while the other gap is 10 and fails a limit of
  // 30.
  const float since = now - (isMain ? lastTimeShowAdsFullVideo_ : lastTimeShowAdsFullVideo2_);
  const int limit = isMain ? GameConstants::TBTAVIDEO : GameConstants::TBTAVIDEO2;
  if (since < float(limit)) return false;
  // This stamp starts at 0, so the first five seconds after start-up are refused as well.
  if (now - lastTimeShowAdsReward < kRewardGapSeconds) return false;
  return PlayerDataPrefs::GetPlaySongCount() >= GameConstants::NTPGCSADS;
}

void AdsManager::ShowInterstitial(bool isMain, std::function<void(bool)> shown, std::function<void()> closed) {
  // A refusal here stores no callback and requests nothing, so the close callback of an ad already
  // on screen stays in place.
  if (adsRemoved || !CanShowInterstitial(isMain)) {
    shown(false);
    return;
  }
  // Stored before Show, so that the ad's end finds it however soon that is reported.
  adsFullScreenCloseCb_ = std::move(closed);
  const bool fresh = !IsStale(interstitialRequestTime);
  if (IsReady(interstitialAd, AdKind::Interstitial) && fresh) {
    engine::Log::Info("Interstitial ads ready, show");
    // Copied because shown runs the caller's code before the analytics event is sent, and the held
    // ad may have been replaced by then.
    const std::string unitId = interstitialAd->unitId;
    engine::Ads::Get().Show(AdKind::Interstitial, unitId);
    shown(true);
    AdEvent(engine::AdEventType::Interstitial, unitId);
  } else {
    engine::Log::Info("Interstitial ads not ready");
    shown(false);
    // The caller has had its answer through shown(false), so the close callback must not remain
    // for a later ad to run.
    adsFullScreenCloseCb_ = nullptr;
    OverlayOff();
    DesignEvent("Ads:FailedShow:Interstitial");
  }
  // An ad just shown is still held and fresh, so it is not replaced here: a new serial would make
  // OnInterstitialEnded ignore its close. An ad that is still loading is left alone for the same
  // reason.
  if (!interstitialAd || !fresh) RequestInterstitial();
}

void AdsManager::OnInterstitialEnded(uint64_t serial) {
  // Both the close and the failed show of an ad lead here. Once the request below has put a new
  // serial in place, say 9 for 7, a second end event carrying 7 stops at this test.
  if (!interstitialAd || interstitialAd->serial != serial) return;
  RequestInterstitial();
  PostToMain([](AdsManager& m) { m.OnFullScreenAdClosed(); });
}

void AdsManager::OnFullScreenAdClosed() {
  OverlayOff();
  // Stamped again at the end, so the gap to the next interstitial counts from the close and not
  // from the moment the ad appeared.
  lastTimeShowAdsFullVideo_ = Now();
  lastTimeShowAdsFullVideo2_ = Now();
  if (!adsFullScreenCloseCb_) return;
  PostToMain([](AdsManager& m) {
    // Taken out and cleared before the call, so a close step that starts another ad can store its
    // own callback without losing it afterwards. The explicit nullptr is needed because a
    // moved-from std::function has no specified content.
    std::function<void()> close = std::move(m.adsFullScreenCloseCb_);
    m.adsFullScreenCloseCb_ = nullptr;
    if (close) close();
  });
}

void AdsManager::RequestInterstitial() {
  std::optional<std::string> unitId = UnitId(&AdsData::interstitialUnitId, kInterstitialData, "interstitial");
  if (!unitId) return;
  const uint64_t serial = nextSerial_++;
  // Held from the request on, before Load, so that even an early event finds its serial. A
  // non-empty interstitialAd therefore does not mean the ad has loaded.
  interstitialAd = AdRef{*unitId, serial};
  engine::Ref<AdsManager> self(this);
  engine::AdListener listener;
  listener.loaded = [] { engine::Log::Info("load Interstitial ads"); };
  listener.failedToLoad = [self, serial](const std::string& error) {
    engine::Log::Info("Fail to load Interstitial ads " + error);
    AdsManager* m = self.get();
    // Only the current request may clear the slot; a late failure of a replaced one must not drop
    // its successor. The empty slot makes the next permitted ShowInterstitial request again.
    if (m && m->interstitialAd && m->interstitialAd->serial == serial) m->interstitialAd.reset();
    DesignEvent("Ads:OnAdFailedToLoad:Interstitial");
  };
  listener.closed = [self, serial] {
    if (AdsManager* m = self.get()) m->OnInterstitialEnded(serial);
  };
  listener.failedToShow = [self, serial](const std::string& error) {
    engine::Log::Info("Fail to show Interstitial ads " + error);
    DesignEvent("Ads:OnAdFailedToShow:Interstitial");
    if (AdsManager* m = self.get()) m->OnInterstitialEnded(serial);
  };
  engine::Ads::Get().Load(engine::AdUnit{AdKind::Interstitial, *unitId}, std::move(listener));
  // The age counts from the request, so the time spent loading uses up part of the ad's life.
  interstitialRequestTime = engine::WallClock::UtcNow();
}

// --- rewarded ----------------------------------------------------------------

void AdsManager::ShowRewardedAd(std::function<void()> successCb, std::function<void()> failCb,
                                std::function<void()> skipCb, bool isHideLoading) {
  engine::Ref<AdsManager> self(this);
  // The outcome's common tail: the banner back, the overlay ended.
  auto after = [self, isHideLoading] {
    if (AdsManager* m = self.get()) m->showBannerView(false);
    if (isHideLoading) OverlayOff();
  };
  // The caller's callback runs before the banner returns and the overlay ends. The stamp comes
  // last, so the gap before the next interstitial starts when the reward has been handed out.
  auto success = [self, after, cb = std::move(successCb)] {
    if (cb) cb();
    after();
    if (AdsManager* m = self.get()) m->lastTimeShowAdsReward = Now();
  };
  auto fail = [after, cb = std::move(failCb)] {
    if (cb) cb();
    after();
  };
  auto skip = [after, cb = std::move(skipCb)] {
    if (cb) cb();
    after();
  };
  // Copies are stored because the closures themselves are needed again below, by the two
  // substitute ads.
  adsRewardSuccessCb_ = success;
  adsRewardFailCb_ = fail;
  adsRewardSkipCb_ = skip;
  rewardEarned = false;

  const bool rewardedFresh = !IsStale(rewardedRequestTime);
  if (IsReady(rewardedAd, AdKind::Rewarded) && rewardedFresh) {
    engine::Ads::Get().Show(AdKind::Rewarded, rewardedAd->unitId);
    AdEvent(engine::AdEventType::RewardedVideo, rewardedAd->unitId);
  } else if (IsRewardedInterstitialAdReady()) {
    engine::Log::Info("show reward interstitial instead of rewardbase video");
    // Stores the same three closures again and resets rewardEarned, so the outcome reaches the
    // caller as it would from a rewarded ad.
    ShowRewardedInterstitialAd(success, fail, skip);
  } else if (IsReady(interstitialAd, AdKind::Interstitial) && !IsStale(interstitialRequestTime)) {
    engine::Log::Info("No rewarded video ready, show an interstitial instead");
    engine::Ads::Get().Show(AdKind::Interstitial, interstitialAd->unitId);
    // An interstitial reports no reward, so its end stands in for one: OnFullScreenAdClosed runs
    // success as the close callback.
    adsFullScreenCloseCb_ = success;
    AdEvent(engine::AdEventType::Interstitial, interstitialAd->unitId);
  } else {
    // Taken out and cleared before it runs, which also tells the test below that no ad was asked
    // to show.
    std::function<void()> failNow = std::move(adsRewardFailCb_);
    adsRewardFailCb_ = nullptr;
    failNow();
    DesignEvent(kNoRewardedEvent);
    engine::Log::Info(kNoRewardedLog);
  }
  // The failure callback doubles as a flag: still set means an ad was asked to show and its
  // outcome is open. ShowRewardedInterstitialAd clears it in the same way when it finds nothing to
  // show.
  if (adsRewardFailCb_) {
    OverlayOn();
    hideBannerView(true);
    lastTimeShowAdsReward = Now();
  }
  // An ad just shown is still held and fresh, so its serial stays valid for the reward and close
  // events to come.
  if (!rewardedAd || IsStale(rewardedRequestTime)) RequestRewardBasedVideo();
}

void AdsManager::Reward() {
  if (adsRewardSuccessCb_) {
    // The success step waits for a later frame, while rewardEarned below is set at once. A close
    // arriving in between thus sees the flag and does not count as a skip.
    PostToMain([](AdsManager& m) {
      std::function<void()> success = std::move(m.adsRewardSuccessCb_);
      m.adsRewardSuccessCb_ = nullptr;
      // The flow has its outcome: a late failure or skip of the same ad calls nothing.
      m.adsRewardFailCb_ = nullptr;
      m.adsRewardSkipCb_ = nullptr;
      if (success) success();
      // A finished reward restarts both interstitial gaps too, not just the shorter rewarded one.
      m.lastTimeShowAdsFullVideo_ = Now();
      m.lastTimeShowAdsFullVideo2_ = Now();
    });
  }
  rewardEarned = true;
}

void AdsManager::RewardSkip() {
  std::function<void()> skip = std::move(adsRewardSkipCb_);
  adsRewardSkipCb_ = nullptr;
  if (skip) {
    // The other two outcomes are cleared before skip runs: one flow ends once, and a new rewarded
    // flow started from inside the callback keeps the callbacks it stores.
    adsRewardFailCb_ = nullptr;
    adsRewardSuccessCb_ = nullptr;
    skip();
  }
  // Runs even when no callback was left, and whatever isHideLoading was; that flag governs only
  // the tail inside the callbacks.
  OverlayOff();
  lastTimeShowAdsReward = Now();
}

void AdsManager::RewardError() {
  std::function<void()> fail = std::move(adsRewardFailCb_);
  adsRewardFailCb_ = nullptr;
  // Same pattern as RewardSkip, except that lastTimeShowAdsReward is not moved, so the failure
  // does not lengthen the wait for an interstitial.
  if (fail) {
    adsRewardSkipCb_ = nullptr;
    adsRewardSuccessCb_ = nullptr;
    fail();
  }
  OverlayOff();
}

void AdsManager::OnRewardedEnded(uint64_t serial) {
  if (!rewardedAd || rewardedAd->serial != serial) return;
  PostToMain([](AdsManager& m) {
    if (!m.rewardEarned) m.RewardSkip();
  });
}

void AdsManager::RequestRewardBasedVideo() {
  std::optional<std::string> unitId = UnitId(&AdsData::rewardedUnitId, kRewardedData, "rewarded");
  if (!unitId) return;
  const uint64_t serial = nextSerial_++;
  rewardedAd = AdRef{*unitId, serial};
  engine::Ref<AdsManager> self(this);
  // Gives the manager only while this request's ad is the one held; otherwise the events below
  // change no state.
  auto current = [self, serial]() -> AdsManager* {
    AdsManager* m = self.get();
    return m && m->rewardedAd && m->rewardedAd->serial == serial ? m : nullptr;
  };
  engine::AdListener listener;
  listener.failedToLoad = [current](const std::string& error) {
    if (AdsManager* m = current()) m->rewardedAd.reset();
    DesignEvent("Ads:OnAdFailedToLoad:rewardBasedVideo");
    engine::Log::Info("Fail to load rewardBasedVideo ads " + error);
  };
  listener.rewardEarned = [current](const engine::AdReward&) {
    if (AdsManager* m = current()) {
      m->rewardEarned = true;
      m->Reward();
    }
  };
  listener.closed = [current, serial] {
    AdsManager* m = current();
    if (!m) return;
    // The next ad is requested first, and its new serial shuts out further events of this one. The
    // manager pointer was resolved before that, so the outcome can still be posted.
    m->RequestRewardBasedVideo();
    engine::Log::Info("Done reward video. Try load again");
    m->PostToMain([](AdsManager& manager) {
      if (!manager.rewardEarned) manager.RewardSkip();
    });
    (void)serial;
  };
  listener.failedToShow = [current](const std::string&) {
    AdsManager* m = current();
    if (!m) return;
    m->RequestRewardBasedVideo();
    engine::Log::Info("Fail to show reward video. Try load again");
    DesignEvent("Ads:OnAdFailedToShow:rewardBasedVideo");
    // A rewarded ad that cannot be shown ends through RewardSkip, so the caller hears its skip
    // callback and not the failure one.
    m->PostToMain([](AdsManager& manager) {
      if (!manager.rewardEarned) manager.RewardSkip();
    });
  };
  engine::Ads::Get().Load(engine::AdUnit{AdKind::Rewarded, *unitId}, std::move(listener));
  rewardedRequestTime = engine::WallClock::UtcNow();
}

// --- rewarded interstitial ------------------------------------------------------

bool AdsManager::IsRewardedInterstitialAdReady() {
  if (IsReady(rewardedInterstitialAd, AdKind::RewardedInterstitial) && !IsStale(rewardedInterstitialLoadTime))
    return true;
  // Starts a load for a later call; the answer now is still false.
  RequestRewardedInterstitial();
  return false;
}

void AdsManager::ShowRewardedInterstitialAd(std::function<void()> successCb, std::function<void()> failCb,
                                            std::function<void()> skipCb) {
  adsRewardSuccessCb_ = std::move(successCb);
  adsRewardFailCb_ = std::move(failCb);
  adsRewardSkipCb_ = std::move(skipCb);
  rewardEarned = false;
  if (IsRewardedInterstitialAdReady()) {
    OverlayOn();
    // Copied because the shown event empties rewardedInterstitialAd, while the analytics event
    // still needs the id.
    const std::string unitId = rewardedInterstitialAd->unitId;
    engine::Ads::Get().Show(AdKind::RewardedInterstitial, unitId);
    // Asks for the next ad, but the request returns early while the ad just shown is held and no
    // longer ready. In that case the load starts from the closed event.
    RequestRewardedInterstitial();
    AdEvent(engine::AdEventType::RewardedVideo, unitId);
    return;
  }
  // Called here, so cleared here: a late failure of an earlier rewarded
  // interstitial must not call it a second time.
  std::function<void()> fail = std::move(adsRewardFailCb_);
  adsRewardFailCb_ = nullptr;
  adsRewardSuccessCb_ = nullptr;
  adsRewardSkipCb_ = nullptr;
  if (fail) fail();
  DesignEvent("Ads:FailedShow:rewardedInterstitialAd");
  engine::Log::Info("No reward full video available");
}

void AdsManager::RequestRewardedInterstitial() {
  std::optional<std::string> unitId =
      UnitId(&AdsData::rewardedInterstitialUnitId, kRewardedInterstitialData, "rewarded interstitial");
  if (!unitId) return;
  engine::AdsProvider& ads = engine::Ads::Get();
  // The provider keeps one ad per unit and a new load drops the old one's
  // events: while the held ad has been asked to show and has not yet been
  // presented or failed, its events must still reach the flow.
  if (rewardedInterstitialAd && rewardedInterstitialAd->unitId == *unitId &&
      !ads.IsReady(AdKind::RewardedInterstitial, *unitId))
    return;
  const uint64_t serial = nextSerial_++;
  engine::Ref<AdsManager> self(this);
  const std::string id = *unitId;
  // Used by the events that come before or at presentation, while the ad is still held.
  auto held = [self, serial]() -> AdsManager* {
    AdsManager* m = self.get();
    return m && m->rewardedInterstitialAd && m->rewardedInterstitialAd->serial == serial ? m : nullptr;
  };
  engine::AdListener listener;
  listener.failedToLoad = [](const std::string& error) {
    DesignEvent("Ads:OnAdFailedToLoad:rewardedInterstitialAd");
    engine::Log::Info("Fail to load rewardedInterstitialAd ads " + error);
  };
  listener.loaded = [self, serial, id] {
    AdsManager* m = self.get();
    if (!m) return;
    engine::Log::Info("Rewarded interstitial ad loaded");
    // Held only once loaded, unlike the interstitial and rewarded slots, so a failed load leaves
    // this one as it was. The stamp below likewise counts the age from the load and not from the
    // request.
    m->rewardedInterstitialAd = AdRef{id, serial};
    m->rewardedInterstitialLoadTime = engine::WallClock::UtcNow();
  };
  listener.failedToShow = [held](const std::string&) {
    AdsManager* m = held();
    if (!m) return;
    // Emptying the slot lifts the early return at the top of the request, so the next readiness
    // check can load again.
    m->rewardedInterstitialAd.reset();
    m->PostToMain([](AdsManager& manager) { manager.RewardError(); });
    engine::Log::Info("Rewarded interstitial ad has failed to present.");
  };
  listener.shown = [held] {
    AdsManager* m = held();
    if (!m) return;
    m->rewardedInterstitialAd.reset();
    engine::Log::Info("Rewarded interstitial ad has presented.");
  };
  // Checks only that the manager lives: the shown event has already emptied the slot, so a serial
  // test would reject this ad's own close. The reward event below does the same for the same
  // reason.
  listener.closed = [self] {
    AdsManager* m = self.get();
    if (!m) return;
    engine::Log::Info("Rewarded interstitial ad has dismissed presentation.");
    m->RequestRewardedInterstitial();
    engine::Log::Info("Done reward video. Try load again");
    if (!m->rewardEarned) m->PostToMain([](AdsManager& manager) { manager.RewardSkip(); });
  };
  listener.rewardEarned = [self](const engine::AdReward&) {
    if (AdsManager* m = self.get()) {
      m->rewardEarned = true;
      m->Reward();
    }
  };
  listener.paid = [](const std::string&, int64_t) {
    engine::Log::Info("Rewarded interstitial ad has received a paid event.");
  };
  ads.Load(engine::AdUnit{AdKind::RewardedInterstitial, id}, std::move(listener));
}

// --- banner --------------------------------------------------------------------

void AdsManager::RequestBanner() {
  // One banner at a time: a held bannerView is either loading or loaded, which makes repeated
  // requests harmless.
  if (adsRemoved || bannerView) return;
  std::optional<std::string> unitId = UnitId(&AdsData::bannerUnitId, kBannerData, "banner");
  if (!unitId) return;
  const uint64_t serial = nextSerial_++;
  bannerView = AdRef{*unitId, serial};
  engine::Ref<AdsManager> self(this);
  engine::AdListener listener;
  listener.loaded = [self] {
    if (AdsManager* m = self.get()) {
      m->bannerLoaded = true;
      // Set on failure too, since Update waits for the end of the load and not for its success.
      m->bannerLoadFinished = true;
    }
  };
  listener.failedToLoad = [self, serial, id = *unitId](const std::string&) {
    AdsManager* m = self.get();
    if (m && m->bannerView && m->bannerView->serial == serial) {
      // The provider's banner goes before the reference is dropped; with the slot empty,
      // RequestBanner can try again.
      engine::Ads::Get().DestroyBanner(id);
      m->bannerView.reset();
    }
    DesignEvent("Ads:OnAdFailedToLoad:BannerView");
    if (m) m->bannerLoadFinished = true;
  };
  engine::AdsProvider& ads = engine::Ads::Get();
  ads.Load(engine::AdUnit{AdKind::Banner, *unitId, engine::BannerPosition::Bottom}, std::move(listener));
  // Shown only when the game asks for it.
  ads.HideBanner(*unitId);
}

void AdsManager::showBannerView(bool checkInGame) {
  if (checkInGame && LevelController::ins &&
      engine::SceneManager::activeSceneName() == LevelController::GetSceneGameName()) {
    // Both conditions must hold for a banner inside the game scene. With ISBINGAME 1 and
    // NUMLVSBING 3, two songs played leave the banner as it is and three let it show.
    if (GameConstants::ISBINGAME < 1 || PlayerDataPrefs::GetPlaySongCount() < GameConstants::NUMLVSBING) {
      engine::Log::Info(kInGameBannerSkipLog);
      return;
    }
  }
  ShowBannerIfLoaded();
}

void AdsManager::ShowBannerIfLoaded() {
  if (bannerLoaded) {
    DisplayBanner();
  } else {
    DesignEvent("Ads:FailedShow:bannerView");
    RequestBanner();
  }
}

void AdsManager::DisplayBanner() {
  // bannerLoaded is not cleared with the reference, so it can be true with no banner held, for
  // instance after the development shortcut. A new one is then requested.
  if (!bannerView) {
    RequestBanner();
    return;
  }
  engine::AdsProvider& ads = engine::Ads::Get();
  ads.Show(AdKind::Banner, bannerView->unitId);
  const engine::BannerSize size = ads.bannerSize(bannerView->unitId);
  // A 320 by 50 banner gives 0.15625; dividing the integers would give 0. A width of 0 keeps the
  // previous ratio and avoids a division by zero.
  if (size.width > 0) BannerArea::heightDevideWidth = float(size.height) / float(size.width);
  isShowBanner = true;
}

void AdsManager::hideBannerView(bool force) {
  if (!force && (GameConstants::ISBINGAME > 0 || PlayerDataPrefs::GetPlaySongCount() >= GameConstants::NUMLVSBING))
    return;
  if (bannerLoaded && bannerView) {
    engine::Ads::Get().HideBanner(bannerView->unitId);
    BannerArea::heightDevideWidth = 0;
  }
  // Records the wish to hide even when no banner is loaded.
  isShowBanner = false;
}

void AdsManager::RemoveAdsSuccess() {
  // From now on ShowInterstitial answers false and RequestBanner returns at once; ads already held
  // are not released here.
  adsRemoved = true;
  hideBannerView(true);
}

void AdsManager::requestAds() {
  if (adsRemoved) return;
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
  RequestRewardedInterstitial();
}
