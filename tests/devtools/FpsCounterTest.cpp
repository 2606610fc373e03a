// The frame-rate counter: the line it writes, when it refreshes (by
// unscaled time, also hidden and at time scale 0), the display settings it
// follows, the counter every game scene holds under its HUD canvas, and
// the HUD's setting that shows or hides it.
#include <gtest/gtest.h>

#include <string>

#include "devtools/FpsCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gameplay/GameScene.h"
#include "hud/GameUI.h"
#include "hud/GameUIBuilder.h"
#include "main/GameScenes.h"
#include "save/SettingController.h"

namespace {

using engine::testing::HeadlessEngine;

// A counter with its text on an object of its own, as the HUD builds it.
FpsCounter* NewCounter() {
  auto* counter = engine::GameObject::New("Counter")->AddComponent<FpsCounter>();
  auto* text = engine::GameObject::New("Text", counter->transform())->AddComponent<engine::Text>();
  counter->fpsText = engine::Ref<engine::Text>(text);
  return counter;
}

TEST(FpsCounter, ShowsTheVersionAndTheLastFrameRateCutToAWholeNumber) {
  const struct {
    double frame;
    const char* line;
  } cases[] = {{0.02, "v4.0.0 FPS: 50"}, {0.03, "v4.0.0 FPS: 33"}, {0.25, "v4.0.0 FPS: 4"}};
  for (const auto& c : cases) {
    HeadlessEngine app(c.frame);
    FpsCounter* counter = NewCounter();
    EXPECT_EQ(FpsCounter::ins.get(), counter);
    app.RunFrame();
    EXPECT_EQ(counter->fpsText->text, c.line) << "the first frame refreshes at once";
  }
  EXPECT_EQ(FpsCounter::FpsLine(0), "v4.0.0 FPS: 0") << "a frame of no length";
}

TEST(FpsCounter, RefreshesAtMostOncePerPeriodOfUnscaledTimeAlsoHiddenAndAtTimeScaleZero) {
  HeadlessEngine app(0.02);
  FpsCounter* counter = NewCounter();
  app.RunFrame();
  counter->fpsText->text = "stale";
  counter->ShowFPS(false);
  engine::Time::set_timeScale(0);
  app.RunFor(0.9);
  EXPECT_EQ(counter->fpsText->text, "stale") << "within the period";
  app.RunFor(0.2);
  EXPECT_EQ(counter->fpsText->text, "v4.0.0 FPS: 50") << "hidden and at time scale 0, it still counts";
  EXPECT_FALSE(counter->fpsText->gameObject()->activeSelf());
  counter->ShowFPS(true);
  EXPECT_TRUE(counter->fpsText->gameObject()->activeSelf());
  EXPECT_TRUE(counter->gameObject()->activeSelf()) << "only the text's object is hidden";
  engine::Time::set_timeScale(1);
}

TEST(FpsCounter, FollowsTheFrameRateAndHudSettingsBeforeItsFirstFrame) {
  const struct {
    int fps, hud;
    bool shown;
  } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
  for (const auto& c : cases) {
    HeadlessEngine app;
    engine::PreferenceStore::Default().SetInt("is_show_fps", c.fps);
    engine::PreferenceStore::Default().SetInt("is_show_hud", c.hud);
    FpsCounter* counter = NewCounter();
    app.RunFrame();
    EXPECT_EQ(counter->fpsText->gameObject()->activeSelf(), c.shown) << c.fps << " " << c.hud;
  }
}

TEST(FpsCounter, TheGameSceneHoldsOneCounterUnderItsHud) {
  HeadlessEngine app;
  RegisterGameScenes();
  GameScene::Build();
  app.RunFrames(2);
  FpsCounter* counter = FpsCounter::ins.get();
  ASSERT_TRUE(counter);
  EXPECT_EQ(engine::FindObjectsOfType<FpsCounter>().size(), 1u);
  const engine::Transform* root = counter->transform();
  while (root->parent()) root = root->parent();
  EXPECT_EQ(root->gameObject()->name(), GameUIBuilder::kCanvasName);
  ASSERT_TRUE(counter->fpsText);
  EXPECT_EQ(counter->fpsText->text.rfind("v4.0.0 FPS: ", 0), 0u) << counter->fpsText->text;
}

// Without the program's registrations the HUD has no counter and its
// setting reaches none.
TEST(FpsCounter, TheHudsSettingShowsOrHidesTheGameScenesCounter) {
  {
    HeadlessEngine app;
    GameScene::Build();
    app.RunFrames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<FpsCounter>().empty()) << "not registered";
    GameUI* hud = engine::FindObjectOfType<GameUI>();
    ASSERT_TRUE(hud);
    hud->ApplySetting();
  }
  HeadlessEngine app;
  RegisterGameScenes();
  GameScene::Build();
  app.RunFrames(2);
  FpsCounter* counter = FpsCounter::ins.get();
  GameUI* hud = engine::FindObjectOfType<GameUI>();
  ASSERT_TRUE(counter && counter->fpsText && hud);
  SettingController::set_IsShowHUD(true);
  for (bool on : {false, true}) {
    SettingController::set_IsShowFPS(on);
    hud->ApplySetting();
    EXPECT_EQ(counter->fpsText->gameObject()->activeSelf(), on) << on;
  }
  engine::DestroyImmediate(counter->gameObject());
  SettingController::set_IsShowFPS(false);
  hud->ApplySetting();  // the counter is gone: nothing to show or hide
}

}  // namespace
