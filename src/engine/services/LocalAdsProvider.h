#pragma once
// LocalAdsProvider: an ads provider that needs no network, for development,
// headless runs and tests. Each ad kind follows a configurable behaviour:
// fill after a number of frames or fail to load, fail to show, be closed
// early (no reward), be clicked. Full-screen ads go through the AdOverlay
// seam; the default overlay closes after `showFrames` frames.
//
// Callbacks take the path an SDK's callbacks take: they are handed from a
// worker thread to PostToMainThread (unless deliverFromWorkerThread is off),
// so they run on the main thread at the start of a later frame, in the
// order they were raised: loaded, shown, clicked, rewardEarned, closed.
// The provider's own state (ready, visible) changes when the callback runs,
// so IsReady and the loaded callback never disagree.
//
// When made, it reads each kind's behaviour from the data folder's
// "local_ads.json": an object keyed by "interstitial", "rewarded",
// "rewardedInterstitial", "appOpen" and "banner", whose members are
// "fillFrames", "failToLoad", "failToShow", "closeEarly", "clickWhenShown",
// "showFrames" and, for the banner, "width" and "height" in pixels. A
// missing file, kind or member keeps the default; a member of the wrong
// type, or a file that is not such an object, is logged and ignored.
//
// The banner's size is the configured one, else the screen width and that
// width x 50 / 320, rounded (a phone banner's proportions).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdsProvider.h"

namespace engine {

struct LocalAdBehaviour {
  int fillFrames = 1;  // frames from Load until the ad has loaded (or failed)
  bool failToLoad = false;
  std::string loadError = "no fill";
  bool failToShow = false;
  std::string showError = "the ad could not be shown";
  bool closeEarly = false;      // the viewer closes it before the end: no reward
  bool clickWhenShown = false;  // the viewer clicks it once
  int showFrames = 3;           // default overlay: frames until it closes
  AdReward reward{};
  int bannerWidth = -1;   // pixels; below 0: the screen width
  int bannerHeight = -1;  // pixels; below 0: width x 50 / 320
  // Raise `paid` after `shown` with this currency and value (micros).
  bool paid = false;
  std::string paidCurrency = "USD";
  int64_t paidValue = 0;
};

class LocalAdsProvider : public AdsProvider {
 public:
  static constexpr const char* kConfigFileName = "local_ads.json";
  static constexpr std::string_view kNetworkName = "local";
  // A behaviour file is written by hand; anything larger is not one.
  static constexpr size_t kMaxConfigBytes = 64 * 1024;

  explicit LocalAdsProvider(World& world);
  ~LocalAdsProvider() override;
  LocalAdsProvider(const LocalAdsProvider&) = delete;
  LocalAdsProvider& operator=(const LocalAdsProvider&) = delete;

  void Configure(AdKind kind, LocalAdBehaviour behaviour);
  const LocalAdBehaviour& behaviour(AdKind kind) const;
  // An empty function restores the default (frame-counting) overlay.
  void SetShowOverlay(ShowAdOverlay overlay);
  void set_deliverFromWorkerThread(bool on) { state_->deliverFromWorker = on; }

  void Load(const AdUnit& unit, AdListener listener) override;
  bool IsReady(AdKind kind, std::string_view unitId) const override;
  void Show(AdKind kind, std::string_view unitId) override;
  void HideBanner(std::string_view unitId) override;
  void DestroyBanner(std::string_view unitId) override;
  bool IsBannerVisible(std::string_view unitId) const override;
  bool isShowingFullScreen() const override;
  BannerSize bannerSize(std::string_view unitId) const override;
  void SetApplicationVolume(float volume) override { volume_ = volume; }
  [[nodiscard]] Subscription AddAppStateListener(std::function<void(AppState)> listener) override;
  std::string_view networkName() const override { return kNetworkName; }

  // The last volume given; -1 before any.
  float applicationVolume() const { return volume_; }

 private:
  void ReadConfigFile();
  void OnApplicationPause(bool paused);

  enum class UnitState { Loading, Loaded, Failed, Showing, Used };
  struct Unit {
    AdUnit unit;
    AdListener listener;
    UnitState state = UnitState::Loading;
    uint64_t generation = 0;
    int framesToFill = 0;
    bool resolved = false;     // the load outcome is on its way to the main thread
    int framesOnScreen = 0;
    bool bannerVisible = false;
    bool bannerHidden = false;  // hidden before it loaded
  };
  using Key = std::pair<AdKind, std::string>;
  // Everything the posted callbacks touch, so they can outlive the provider.
  struct State {
    std::map<Key, Unit> units;
    std::map<AdKind, LocalAdBehaviour> behaviours;
    uint64_t nextGeneration = 1;
    bool deliverFromWorker = true;
    bool showingFullScreen = false;
    // The default overlay's countdown; `close` ends the ad on screen.
    int overlayFramesLeft = -1;
    std::function<void()> overlayClose;
    std::map<int, std::function<void(AppState)>> appStateListeners;
    int nextListenerId = 1;
  };

  void OnFrame();
  Unit* Find(AdKind kind, std::string_view unitId);
  const Unit* Find(AdKind kind, std::string_view unitId) const;
  // Hands a callback to the main thread (through a worker thread when set).
  static void Deliver(const std::shared_ptr<State>& state, std::function<void()> callback);
  // Runs `apply` on the main thread later, if the unit still has that generation.
  static void DeliverToUnit(const std::shared_ptr<State>& state, const Key& key, uint64_t generation,
                            std::function<void(Unit&)> apply);
  static void OnOverlayClosed(const std::shared_ptr<State>& state, const Key& key, uint64_t generation);

  World& world_;
  Subscription hook_;
  Subscription pauseListener_;
  float volume_ = -1;
  ShowAdOverlay overlay_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
