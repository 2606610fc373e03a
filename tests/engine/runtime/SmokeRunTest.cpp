// The main loop on the engine's smoke scene: time limits, the back key,
// a failed boot, and what the headless renderer drew.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/runtime/SmokeScene.h"

using namespace engine;

// Runs the loop by virtual time, so the frame count is exact however slow the machine is.
TEST(AppRunnerHeadless, RunsForTheGivenVirtualTimeAndReportsTheScene) {
  AppOptions options;
  options.headless = true;
  options.seconds = 2;
  options.scene = kSmokeSceneName;
  AppRunner runner(options);
  RegisterSmokeScene();  // registrations belong to the runner's world
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  std::string out = ::testing::internal::GetCapturedStdout();
  // Two virtual seconds gave 120 frames, so the headless clock steps 1/60 of a second per frame.
  EXPECT_EQ(runner.framesRun(), 120);
  EXPECT_NE(out.find("scene: EngineSmoke frames: 120"), std::string::npos) << out;
}

TEST(AppRunnerHeadless, BackKeyReachesTheRunningScene) {
  AppOptions options;
  options.headless = true;
  options.scene = kSmokeSceneName;  // no time limit: only the back key ends it
  AppRunner runner(options);
  RegisterSmokeScene();
  // Run() returns only when the loop has ended, so the key has to be pushed from inside it,
  // through the onStart hook.
  runner.onStart = [](AppRunner& r) { r.world().Service<InputSystem>().PushKey(KeyCode::Escape, true, 0); };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  ::testing::internal::GetCapturedStdout();
  // An upper bound, not an exact count: the test asks for a prompt exit and leaves open which of
  // the first frames sees the key.
  EXPECT_LE(runner.framesRun(), 3);
}

TEST(AppRunnerHeadless, UnknownBootSceneFails) {
  AppOptions options;
  options.headless = true;
  options.scene = "NoSuchScene";
  AppRunner runner(options);
  EXPECT_NE(runner.Run(), 0);
}

TEST(SmokeScene, DrawsSpritesInSortingOrderThenTheCanvasAndItsButtonQuits) {
  engine::testing::HeadlessEngine app;
  RegisterSmokeScene();
  ASSERT_TRUE(app.LoadScene(kSmokeSceneName));
  app.RunFrame();
  const DrawList& drawn = app.drawList();
  int back = drawn.IndexOf("Back"), middle = drawn.IndexOf("Middle"), front = drawn.IndexOf("Front");
  int panel = drawn.IndexOf("Panel"), button = drawn.IndexOf("QuitButton");
  // With back at 0 or more, the strict comparisons that follow also prove that the other four were
  // found, since a missing one would break the chain.
  ASSERT_GE(back, 0);
  EXPECT_LT(back, middle);
  EXPECT_LT(middle, front);
  EXPECT_LT(front, panel) << "canvases draw after the world";
  EXPECT_LT(panel, button);
  EXPECT_EQ(drawn.items[front].color, (Color{1.0f, 0.55f, 0.1f, 1}));

  const DrawRecord* caption = drawn.FindText("Rhythm Battle");
  ASSERT_NE(caption, nullptr) << "the colour tag is not shown as text";
  bool tinted = false;
  // The caption is stored as runs of text, each with its own colour. Only the run holding "Battle"
  // has to carry the tag's colour.
  for (const auto& run : caption->runs)
    if (run.text == "Battle") tinted = run.color == Color{1.0f, 0.8f, 0.0f, 1};
  EXPECT_TRUE(tinted);

  // The picture is saved and read back, so this checks real pixels and not just draw records. The
  // tolerance leaves room for rounding to the integer samples of a png.
  std::string png = (app.dataFolder() / "smoke.png").string();
  ASSERT_TRUE(app.Screenshot(png));
  auto shot = Texture2D::LoadFromFile(png);
  ASSERT_TRUE(shot);
  Color centre = shot->GetPixel(shot->width() / 2, shot->height() / 2);
  EXPECT_NEAR(centre.g, 0.8f, 0.02f) << "the middle square covers the centre";

  // The tap point comes from where the button was drawn, so the test still holds if the layout
  // moves.
  Rect b = drawn.items[button].screenRect;
  app.Tap(b.center());
  EXPECT_TRUE(app.logs().Contains("EngineSmoke: quit button"));
  EXPECT_TRUE(app.backend().quitRequested());
}
