// Every name of the scene table is a scene once the app's scenes are
// registered: LoadScene of each makes it the active scene in its
// orientation, and each placeholder says so in the log and ends the overlay.
#include <gtest/gtest.h>

#include "SceneFlowFixture.h"
#include "app/PlaceholderSceneController.h"
#include "app/GameStatic.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/PlaceholderScene.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/scene/Resources.h"
#include "gameplay/GameController.h"
#include "main/GameScenes.h"

using namespace scene_flow_test;
using engine::ScreenOrientation;

namespace {

// Runs once for each name in SceneController's table, so a name added there is tested without a
// change here. The start scene is registered beside the app's own and is not part of the table.
class SceneTable : public SceneFlowWorld, public ::testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override {
    SceneFlowWorld::SetUp();
    RegisterAppScenes();
    AddGameToPlaceholders();
    RegisterFlowScene("TableStart");
  }
};

TEST_P(SceneTable, LoadSceneMakesTheNameActiveInItsOrientation) {
  const std::string scene(GetParam());
  FlowController* start = Enter("TableStart");
  // Starts in the orientation the target does not use; only "GameLandscape" ends in landscape, so
  // it alone starts in portrait.
  engine::Screen::set_orientation(scene == "GameLandscape" ? ScreenOrientation::Portrait
                                                           : ScreenOrientation::LandscapeLeft);
  app.RunFrame();
  start->LoadScene(scene);
  ASSERT_TRUE(RunUntilActive(scene));
  EXPECT_EQ(engine::Screen::orientation(),
            scene == "GameLandscape" ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
  // The checks below are about placeholders, and Home has a controller of its own, so its run ends
  // here.
  if (scene == SceneController::SCENE_HOME) return;  // the real home screen

  app.RunFor(0.5);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Info, PlaceholderSceneController::LogLine(scene)), 1);
  EXPECT_FALSE(OverlayShown()) << "the placeholder ended the overlay";
  auto* placeholder = dynamic_cast<PlaceholderSceneController*>(SceneController::ins.get());
  ASSERT_NE(placeholder, nullptr);
  const bool isGame = PlaceholderScene::IsGameScene(scene);
  // Compared with `isGame` instead of just expected true, so the other scenes are checked too:
  // they must not leave the game screen or a game controller set. The test on `ins` comes first
  // because it may be empty.
  EXPECT_EQ(GameStatic::ins && GameStatic::ins->currentScreen == ScreenKind::GAME_SCREEN, isGame);
  EXPECT_EQ(GameStatic::ins && GameStatic::ins->gameController, isGame);

  placeholder->GoHome();
  EXPECT_TRUE(RunUntilActive("Home"));
}

// The scene name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and no duplicates; names in the table have to keep to that.
INSTANTIATE_TEST_SUITE_P(SceneFlow, SceneTable, ::testing::ValuesIn(SceneController::SceneNames()),
                         [](const auto& info) { return std::string(info.param); });

using AppScenes = SceneFlowWorld;

// Checks both directions: each table name must be registered, and names outside the table that
// merely look like game scenes must not be.
TEST_F(AppScenes, OnlyTheTableNamesGetPlaceholders) {
  RegisterAppScenes();
  for (std::string_view name : SceneController::SceneNames()) EXPECT_TRUE(engine::SceneRegistry::Has(std::string(name))) << name;
  EXPECT_TRUE(engine::SceneRegistry::Has("Startup"));
  EXPECT_TRUE(engine::Template::Find("SceneLoadingCanvas"));
  EXPECT_FALSE(engine::SceneRegistry::Has("GameEventMode")) << "generic game-scene names stay unregistered";
  EXPECT_FALSE(engine::SceneRegistry::Has("GameFood"));
}

// The order matters: the scene is registered first, and RegisterAppScenes must then leave the
// taken name alone. If it replaced the builder, a placeholder controller would be found and
// "OwnLeaderboard" would not.
TEST_F(AppScenes, AScenePlacedBeforeTheAppScenesKeepsItsOwnBuilder) {
  engine::SceneRegistry::Register("Leaderboard", [] { engine::GameObject::New("OwnLeaderboard"); });
  RegisterAppScenes();
  app.LoadScene("Leaderboard");
  EXPECT_NE(engine::Find("OwnLeaderboard"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<PlaceholderSceneController>(), nullptr);
}

}  // namespace
