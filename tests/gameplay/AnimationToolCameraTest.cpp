// The stage action tool's camera actions: zoom texts, the stage zoom, the
// shake texts, focus on characters and objects, and a tool without a game.
#include <gtest/gtest.h>

#include <string>

#include "AnimationToolFixture.h"
#include "app/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::AnimationToolStage;

constexpr double kFrame = 1.0 / 60;
constexpr float kBase = AnimationToolStage::kBaseSize;

TEST(AnimationToolCamera, ZoomTextsEaseStopOrAreRefused) {
  // What becomes of a zoom already running (size 3 easing to 1) when the text arrives.
  enum class Outcome { EasesToNewSize, StopsWhereItIs, RunsOn };
  struct Case {
    const char* text;
    Outcome outcome;
    int warnings;
  };
  const Case cases[] = {
      {"0.2:0.5", Outcome::EasesToNewSize, 0},
      {"0.2:0.5:9", Outcome::EasesToNewSize, 0},  // parts after the second are ignored
      {"-2:1", Outcome::StopsWhereItIs, 0},       // a size below 0 is refused after the stop
      {"-1:0.5", Outcome::RunsOn, 1},             // an infinite size: nothing changes
      {"0.2", Outcome::RunsOn, 0},                // no colon
      {"a:1", Outcome::RunsOn, 0},                // not a number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    f.camera->orthographicSize = 3;
    engine::DoOrthoSize(f.camera, 1, 0.5f);
    app.RunFor(0.25);
    const float midway = f.camera->orthographicSize;
    f.tool->SetCameraZoom(c.text);
    app.RunFor(1);
    const float expected = c.outcome == Outcome::EasesToNewSize ? kBase / 1.2f
                           : c.outcome == Outcome::StopsWhereItIs ? midway
                                                                  : 1.0f;
    EXPECT_NEAR(f.camera->orthographicSize, expected, 1e-4);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, std::string("SetCameraZoom ignored: ") + c.text), c.warnings);
  }
}

TEST(AnimationToolCamera, TheZoomEasesOverItsDuration) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.tool->SetCameraZoom("0.2:0.5");
  app.RunFor(0.25);
  EXPECT_GT(f.camera->orthographicSize, kBase / 1.2f + 0.01f) << "still easing";
  EXPECT_LT(f.camera->orthographicSize, kBase - 0.01f);
  app.RunFor(0.25 + kFrame);
  EXPECT_NEAR(f.camera->orthographicSize, kBase / 1.2f, 1e-4);
}

TEST(AnimationToolCamera, TheControllerRefusesAnInfiniteSizeBeforeStoppingAnything) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.game->SetCameraZoom(-1, 0.5f);
  app.RunFor(1);
  EXPECT_FLOAT_EQ(f.camera->orthographicSize, kBase);
}

TEST(AnimationToolCamera, MapZoomZeroReturnsTheStageToItsBaseScale) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.tool->SetMapZoom("1:0");
  app.RunFrames(2);
  EXPECT_NEAR(f.background()->localScale().x, 2, 1e-4);
  f.tool->SetMapZoom("0:0.3");
  app.RunFor(0.15);
  EXPECT_GT(f.background()->localScale().x, 1.01f);
  app.RunFor(0.15 + kFrame);
  EXPECT_NEAR(f.background()->localScale().x, 1, 1e-4);
}

TEST(AnimationToolCamera, ShakeTextsShakeTheStageBeforeTheColonAndTheCameraAfterIt) {
  using Action = void (AnimationTool::*)(const std::string&);
  struct Kind {
    Action action;
    const char* id;
  };
  const Kind kinds[] = {{&AnimationTool::ScreenShakePosition, "position"},
                        {&AnimationTool::ScreenShakeRotation, "rotation"},
                        {&AnimationTool::ScreenShakeScale, "scale"}};
  struct Case {
    const char* text;
    bool stage, camera;
  };
  const Case cases[] = {
      {"0.5,0.1:", true, false}, {":0.3,0.02", false, true}, {"0.5,0.1:0.3,0.02", true, true},
      {"0.5,0.1", false, false}, {"0.5", false, false},       {"", false, false},
  };
  for (const Kind& kind : kinds)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.id) + " \"" + c.text + "\"");
      HeadlessEngine app(kFrame);
      AnimationToolStage f(app);
      (f.tool->*kind.action)(c.text);
      EXPECT_EQ(engine::Tweens::IsTweeningId(std::string("ScreenShake0") + kind.id), c.stage);
      EXPECT_EQ(engine::Tweens::IsTweeningId(std::string("ScreenShake1") + kind.id), c.camera);
    }
}

TEST(AnimationToolCamera, FocusNumbersNameTheCompanionTheHeroOrTheOpponentWhateverTheSide) {
  struct Case {
    int which;
    bool swapped;
    const char* focused;
  };
  const Case cases[] = {
      {0, false, "Gf"},    {1, false, "Hero"},  {2, false, "Rival"}, {-1, false, "Rival"},
      {1, true, "Hero"},   {2, true, "Rival"},  {-1, true, "Rival"}, {0, true, "Gf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.which) + (c.swapped ? " swapped" : ""));
    HeadlessEngine app(kFrame);
    AnimationToolStage f(app);
    if (c.swapped) {
      // The swap exchanges the stage's slots: the hero now stands in opPlayer.
      f.level->isSwapCharacter = true;
      f.stage->myPlayer = engine::Ref<Character>(f.rival);
      f.stage->opPlayer = engine::Ref<Character>(f.hero);
    }
    f.tool->FocusCharacter(c.which);
    ASSERT_TRUE(f.game->focusedCharacter);
    EXPECT_EQ(f.game->focusedCharacter->gameObject()->name(), c.focused);
  }
}

TEST(AnimationToolCamera, AnObjectFocusEndsAfterTheTimeSetForIt) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.Load(gameplay_test::Chart(120, {{30}}), 40);
  f.game->focusInterval = 1000;
  f.game->SetGameState(GameController::GameState::PLAYING);
  engine::GameObject* kite = engine::GameObject::New("Kite", f.stage->transform());
  f.tool->FocusSceneObject(nullptr);
  EXPECT_FALSE(f.game->isFocusingObject) << "no object: nothing";
  f.tool->UnFocusSceneObjectIn(2);
  f.tool->FocusSceneObject(kite);
  EXPECT_TRUE(f.game->isFocusingObject);
  app.RunFor(0.5 + 2 - kFrame);
  EXPECT_TRUE(f.game->isFocusingObject);
  app.RunFor(3 * kFrame);
  EXPECT_FALSE(f.game->isFocusingObject);
}

TEST(AnimationToolCamera, NothingActsWithoutAGameController) {
  HeadlessEngine app(kFrame);
  AnimationToolStage f(app);
  f.RemoveGame();
  f.tool->SetCameraZoom("0.2:0");
  f.tool->SetMapZoom("1:0");
  f.tool->ScreenShakePosition("0.5,0.1:0.5,0.1");
  f.tool->FocusCharacter(1);
  f.tool->LockFocusCharacter();
  f.tool->UnFocusSceneObjectIn(5);
  app.RunFrames(2);
  EXPECT_FLOAT_EQ(f.camera->orthographicSize, kBase);
  EXPECT_FLOAT_EQ(f.background()->localScale().x, 1);
  EXPECT_FALSE(engine::Tweens::IsTweeningId("ScreenShake0position"));
  EXPECT_FALSE(f.game->focusedCharacter);
  EXPECT_FALSE(f.game->isFocusLocked);
  EXPECT_EQ(f.game->focusObjectDuration, -1);
}

}  // namespace
