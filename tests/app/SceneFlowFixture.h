#pragma once
// A small world for the scene-flow tests: the headless engine stepping
// 1/32 s a frame (exact in binary), the loading overlay's template, an ads
// provider that counts the interstitial requests, and test scenes whose
// controller (FlowController) opens the protected parts of SceneController.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "app/scenes/SceneLoadingCanvas.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "ui/DoTrigger.h"
#include "ui/UiTemplates.h"

namespace scene_flow_test {

inline const bool kHeadlessVideo = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

constexpr double kFrame = 1.0 / 32;

// A scene controller with its protected parts in reach.
class FlowController : public SceneController {
  ENGINE_COMPONENT(FlowController)

 public:
  using SceneController::EnterGameCor;
  using SceneController::EnterNextLevelCor;
  const std::shared_ptr<engine::SceneLoadOperation>& pendingLoad() const { return sceneLoadOperation; }
};

// Writes its name into a shared record when fired.
class RecordingTrigger : public DoTrigger {
  ENGINE_COMPONENT(RecordingTrigger)

 public:
  std::string name;
  std::shared_ptr<std::vector<std::string>> record;
  // The screen's orientation when it fired.
  std::shared_ptr<std::vector<engine::ScreenOrientation>> orientations;
  void Trigger() override {
    if (record) record->push_back(name);
    if (orientations) orientations->push_back(engine::Screen::orientation());
  }
};

// The local provider, counting interstitial requests.
class CountingAdsProvider : public engine::LocalAdsProvider {
 public:
  using LocalAdsProvider::LocalAdsProvider;
  int interstitialLoads = 0;
  void Load(const engine::AdUnit& unit, engine::AdListener listener) override {
    if (unit.kind == engine::AdKind::Interstitial) ++interstitialLoads;
    LocalAdsProvider::Load(unit, std::move(listener));
  }
};

// A scene whose only object is a FlowController.
inline void RegisterFlowScene(const std::string& name) {
  engine::SceneRegistry::Register(name, [] { engine::GameObject::New("Controller")->AddComponent<FlowController>(); });
}

inline std::vector<std::string> OneShotNames(engine::testing::HeadlessEngine& app) {
  std::vector<std::string> names;
  for (const auto& shot : app.oneShots()) names.push_back(shot.clipName);
  return names;
}

// The design events the local analytics service recorded.
inline std::vector<std::string> DesignEvents() {
  std::vector<std::string> events;
  std::ifstream in(engine::AppPaths::persistentDataPath() / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event.value("category", "") == "design") events.push_back(event.value("eventId", ""));
  }
  return events;
}

class SceneFlowWorld : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app{kFrame};
  CountingAdsProvider* ads = nullptr;

  void SetUp() override {
    UiTemplates::Register();
    SceneLoadingCanvas::Register();
    auto provider = std::make_unique<CountingAdsProvider>(app.world());
    ads = provider.get();
    engine::Ads::Install(std::move(provider));
  }

  // Loads `scene` at once and gives its controller.
  FlowController* Enter(const std::string& scene) {
    EXPECT_TRUE(app.LoadScene(scene));
    return dynamic_cast<FlowController*>(SceneController::ins.get());
  }
  AdsManager* MakeAdsManager() {
    return app.world().BuildWithHooksHeld(
        [] { return engine::GameObject::New("AdsManager")->AddComponent<AdsManager>(); });
  }
  // Runs until the active scene is `scene`; false if it did not come within `maxFrames`.
  bool RunUntilActive(const std::string& scene, int maxFrames = 400) {
    return app.RunUntil([&] { return engine::SceneManager::activeSceneName() == scene; }, maxFrames);
  }
  double GameTime() { return app.world().time().time; }
  SceneLoading& Overlay() { return *SceneLoading::Instance(); }
  bool OverlayShown() {
    engine::GameObject* bg = Overlay().bg.get();
    return bg && bg->activeSelf();
  }
};

}  // namespace scene_flow_test
