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
};

class LocalAdsProvider : public AdsProvider {
 public:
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

 private:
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
  int hook_ = 0;
  ShowAdOverlay overlay_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
