// The boot scene "Startup" over the content the build ships: its kept
// managers, its loader's settings, and the start-up bundle and images in
// the registry once the loader has moved on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/LevelController.h"
#include "app/LoadingSceneTransition.h"
#include "app/scenes/StartupScene.h"
#include "catalogue/GameAssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "online/RemoteConfig.h"

namespace {

// The home screen belongs to another suite; the loader is pointed here.
constexpr const char* kHomeStandIn = "StartupSceneTest.Home";

TEST(StartupSceneTest, KeepsItsManagersAndLoadsTheShippedStartupContent) {
  engine::testing::HeadlessEngine app;
  engine::SceneRegistry::Register(kHomeStandIn, [] { engine::GameObject::New("Home stand-in"); });
  RegisterStartupScene();
  // Starts in landscape, so the Portrait check below passes just when entering the boot scene has
  // turned the screen itself.
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
  ASSERT_TRUE(app.LoadScene(StartupScene::kName));
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);

  auto* loader = engine::FindObjectOfType<LoadingSceneTransition>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->sceneToLoad, "Home");
  EXPECT_FALSE(loader->usingAssetPacks);
  EXPECT_TRUE(loader->headerText && loader->progressBar);
  // Held as a Ref because it is tested again after the scene switch: a manager destroyed with the
  // boot scene would read as false there instead of leaving a dangling pointer.
  engine::Ref<GameAssetManager> assets = loader->gameAssetManager;
  ASSERT_TRUE(assets);
  EXPECT_EQ(assets->GetAssetBundleNameList(), std::vector<std::string>{"startup_common"});
  EXPECT_EQ(assets->discreteAssetNameList, (std::vector<std::string>{"logo.png", "splash.png"}));
  ASSERT_TRUE(LevelController::ins);
  EXPECT_TRUE(LevelController::ins->songData && LevelController::ins->eventSongData);
  EXPECT_EQ(engine::FindObjectsOfType<LevelController>().size(), 1u);

  loader->sceneToLoad = kHomeStandIn;
  // The bound counts frames: a loader that never finishes makes this assertion fail after 600 of
  // them instead of hanging the suite.
  ASSERT_TRUE(app.RunUntil([] { return engine::SceneManager::activeSceneName() == kHomeStandIn; }, 600));
  EXPECT_TRUE(app.logs().Contains("All assets loaded"));
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);

  ASSERT_TRUE(assets) << "kept across the switch";
  std::vector<std::string> names;
  // The names are gathered in iteration order and compared as a list, so the order is part of the
  // expectation: the two discrete images first, then the three home sprites. A null sprite is
  // reported under its name.
  for (const auto& [name, sprite] : assets->SpriteAssets()) {
    names.push_back(name);
    EXPECT_TRUE(sprite) << name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"logo.png", "splash.png", "home_bg", "home_title", "home_play"}));
  const auto& background = assets->SpriteAssets().at("home_bg");
  ASSERT_TRUE(background);
  EXPECT_EQ(background->rect().width, 540);
  EXPECT_EQ(background->rect().height, 960);
  EXPECT_TRUE(RemoteConfig::ins && LevelController::ins && AdsManager::ins) << "kept across the switch";
}

}  // namespace
