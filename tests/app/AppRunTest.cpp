// The app as the executable registers it: a first launch boots "Startup"
// over the content the build ships, reaches the home screen with the
// loader's picture on it, and play leads into the game scene.
#include <gtest/gtest.h>

#include <memory>

#include "SceneFlowFixture.h"
#include "app/PlaceholderSceneController.h"
#include "app/SceneLoading.h"
#include "app/scenes/HomeController.h"
#include "main/GameContent.h"
#include "main/GameScenes.h"
#include "app/scenes/HomeScene.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/GameAssetManager.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"

using scene_flow_test::kFrame;

namespace {

bool Active(const char* scene) { return engine::SceneManager::activeSceneName() == scene; }

TEST(AppRuns, AFirstLaunchBootsIntoHomeAndPlayReachesTheGame) {
  engine::testing::HeadlessEngine app{kFrame};
  RegisterGameScenes();
  RegisterGameTemplates();  // the stages, as the executable's boot registers them
  ASSERT_TRUE(app.LoadScene("Startup"));
  ASSERT_TRUE(app.RunUntil([] { return Active("Home"); }, 32 * 20));
  EXPECT_TRUE(app.logs().Contains("All assets loaded"));

  const auto* assets = engine::FindObjectOfType<GameAssetManager>();
  ASSERT_NE(assets, nullptr);
  engine::GameObject* background = engine::Find("Canvas/Background");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetComponent<engine::Image>()->sprite, assets->SpriteAssets().at(HomeScene::kBackgroundSprite));

  engine::Ref<HomeController> home(engine::FindObjectOfType<HomeController>());
  ASSERT_TRUE(home);
  ASSERT_TRUE(app.RunUntil([&] { return home->isLoadingDone; }, 32 * 8));
  EXPECT_EQ(home->destination(), "Game");
  app.RunFor(0.5);
  // The first launch's intro is the whole screen until its Skip (Find sees
  // only active objects).
  ASSERT_NE(engine::Find("Canvas/Intro"), nullptr);
  app.Tap({270 + HomeScene::kSkipPosition.x, 480 + HomeScene::kSkipPosition.y});
  app.RunFrame();
  EXPECT_EQ(engine::Find("Canvas/Intro"), nullptr);
  app.Tap({270 + HomeScene::kPlayPosition.x, 480 + HomeScene::kPlayPosition.y});
  ASSERT_TRUE(app.RunUntil([] { return Active("Game"); }, 10));
  app.RunFor(0.5);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, PlaceholderSceneController::LogLine("Game")), 0)
      << "\"Game\" is the real game scene";
  EXPECT_NE(engine::FindObjectOfType<GameController>(), nullptr);
  EXPECT_FALSE(SceneLoading::Instance()->isLoading());
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

}  // namespace
