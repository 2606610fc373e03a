#pragma once
// One launch of the app for the home-screen tests: the headless engine
// (1/32 s frames, exact in binary) on a data folder that a later launch can
// share, the app's scenes as the game registers them, and the local ads
// provider counting its requests per kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "SceneFlowFixture.h"
#include "ads/AppOpenAdsManager.h"
#include "app/SceneLoading.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/HomeController.h"
#include "app/scenes/HomeScene.h"
#include "engine/core/Objects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/services/Ads.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/HeadlessEngine.h"
#include "ui/UiTemplates.h"

namespace home_test {

using scene_flow_test::kFrame;

// The local provider, counting every Load per ad kind.
class AdRequestCounter : public engine::LocalAdsProvider {
 public:
  using LocalAdsProvider::LocalAdsProvider;
  std::map<engine::AdKind, int> loads;
  int total() const {
    int sum = 0;
    for (const auto& [kind, count] : loads) sum += count;
    return sum;
  }
  void Load(const engine::AdUnit& unit, engine::AdListener listener) override {
    ++loads[unit.kind];
    LocalAdsProvider::Load(unit, std::move(listener));
  }
};

class Launch {
 public:
  // A fresh data folder, or `dataFolder` when given (a later launch).
  explicit Launch(const std::filesystem::path& dataFolder = {}) {
    if (!dataFolder.empty()) engine::AppPaths::SetPersistentDataPath(dataFolder);
    UiTemplates::Register();
    RegisterAppScenes();
    auto provider = std::make_unique<AdRequestCounter>(app.world());
    ads = provider.get();
    engine::Ads::Install(std::move(provider));
  }

  // The app-open ad fills `seconds` after it is asked for, or never (fails).
  void AppOpenFillsAfter(double seconds) {
    engine::LocalAdBehaviour behaviour;
    behaviour.fillFrames = static_cast<int>(seconds / kFrame);
    ads->Configure(engine::AdKind::AppOpen, behaviour);
  }
  void AppOpenFails() {
    engine::LocalAdBehaviour behaviour;
    behaviour.failToLoad = true;
    ads->Configure(engine::AdKind::AppOpen, behaviour);
  }

  // Builds "Home" and runs its first frame (the entry routine starts);
  // returns the time of that frame.
  double EnterHome() {
    EXPECT_TRUE(app.LoadScene("Home"));
    app.RunFrame();
    return Now();
  }

  HomeController* Home() { return engine::FindObjectOfType<HomeController>(); }
  // The app-open manager when something made it (never makes one).
  AppOpenAdsManager* AppOpen() { return engine::FindObjectOfType<AppOpenAdsManager>(); }
  bool OverlayUp() { return SceneLoading::Instance()->isLoading(); }
  double Now() { return app.world().time().time; }
  std::string Active() { return engine::SceneManager::activeSceneName(); }

  // Runs until the overlay is down; the time it went down, or -1.
  double RunUntilOverlayDown(int maxFrames = 32 * 12) {
    return app.RunUntil([&] { return !OverlayUp(); }, maxFrames) ? Now() : -1;
  }
  bool RunUntilActive(const std::string& scene, int maxFrames = 400) {
    return app.RunUntil([&] { return Active() == scene; }, maxFrames);
  }
  // A first launch's intro covers the whole home screen: a player taps its
  // Skip (canvas units from the centre of the 540 x 960 screen) to reach
  // the rest. Nothing when no intro shows.
  void SkipIntro() {
    const engine::GameObject* intro = engine::Find(std::string("Canvas/") + HomeScene::kIntroName);
    if (!intro || !intro->activeInHierarchy()) return;
    app.Tap({270 + HomeScene::kSkipPosition.x, 480 + HomeScene::kSkipPosition.y});
    app.RunFrame();
  }

  engine::testing::HeadlessEngine app{kFrame};
  AdRequestCounter* ads = nullptr;
};

}  // namespace home_test
