// The main loop on the engine's smoke scene: time limits, the back key,
// a failed boot, and what the headless renderer drew.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/platform/AppRunner.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/runtime/SmokeScene.h"

using namespace engine;

TEST(AppRunnerHeadless, RunsForTheGivenVirtualTimeAndReportsTheScene) {
  RegisterSmokeScene();
  AppOptions options;
  options.headless = true;
  options.seconds = 2;
  options.scene = kSmokeSceneName;
  AppRunner runner(options);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(runner.framesRun(), 120);
  EXPECT_NE(out.find("scene: EngineSmoke frames: 120"), std::string::npos) << out;
}

TEST(AppRunnerHeadless, BackKeyReachesTheRunningScene) {
  RegisterSmokeScene();
  AppOptions options;
  options.headless = true;
  options.scene = kSmokeSceneName;  // no time limit: only the back key ends it
  AppRunner runner(options);
  runner.onStart = [](AppRunner& r) { r.world().Service<InputSystem>().PushKey(KeyCode::Escape, true, 0); };
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runner.Run(), 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_LE(runner.framesRun(), 3);
}

TEST(AppRunnerHeadless, UnknownBootSceneFails) {
  AppOptions options;
  options.headless = true;
  options.scene = "NoSuchScene";
  AppRunner runner(options);
  EXPECT_NE(runner.Run(), 0);
}

TEST(AppRunnerHeadless, SmokeSceneDrawsItsSquareAndCaption) {
  RegisterSmokeScene();
  AppOptions options;
  options.headless = true;
  options.seconds = 0.5;
  options.scene = kSmokeSceneName;
  AppRunner runner(options);
  runner.onStart = [](AppRunner& r) { SetUpWorld(r.world()); };
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(runner.Run(), 0);
  ::testing::internal::GetCapturedStdout();
  const DrawList& drawn = Renderer::Get().lastFrame();
  EXPECT_NE(drawn.Find("SmokeProbe"), nullptr);
  EXPECT_NE(drawn.FindText("Rhythm Battle"), nullptr);
}
