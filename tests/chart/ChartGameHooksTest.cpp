// How charts reach the game that plays them: hooks the game controller fills
// when it wakes. A world without a game answers as when no game runs.
#include <gtest/gtest.h>

#include <string>

#include "app/GameStatic.h"
#include "app/SceneController.h"
#include "chart/ChartGameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace {

// Differs from the box speed of 3 set below, so the result tells whether the game or the fallback
// answered.
constexpr float kFallback = 7;

TEST(ChartGameHooks, ANewWorldStartsWithoutTheGameOfTheLastOne) {
  {
    // The inner block ends this engine before the next one starts, so the second world really
    // follows a finished one.
    engine::testing::HeadlessEngine app;
    engine::GameObject::New("Game")->AddComponent<GameController>();
    // Without proof that the hooks were filled, the checks for empty hooks in the second world
    // would show nothing.
    ASSERT_TRUE(ChartGameHooks::Current().runningScrollSpeed) << "a woken game fills the hooks";
    ASSERT_TRUE(ChartGameHooks::Current().sendRunningGameHome);
  }
  engine::testing::HeadlessEngine app;
  EXPECT_FALSE(ChartGameHooks::Current().runningScrollSpeed);
  EXPECT_FALSE(ChartGameHooks::Current().sendRunningGameHome);
  EXPECT_FLOAT_EQ(ChartGameHooks::ScrollSpeedOr(kFallback), kFallback);
  ChartGameHooks::SendRunningGameHome();  // no game: nothing to send
}

TEST(ChartGameHooks, TheHooksAnswerForTheRunningGameWhileItRuns) {
  engine::testing::HeadlessEngine app;
  // Sending the game home needs a home scene to change to; an empty one will do. The test for an
  // existing entry avoids registering it twice.
  if (!engine::SceneRegistry::Has(std::string(SceneController::SCENE_HOME)))
    engine::SceneRegistry::Register(std::string(SceneController::SCENE_HOME), [] {});
  auto* game = engine::GameObject::New("Game")->AddComponent<GameController>();
  game->boxSpeed = 3;
  EXPECT_FLOAT_EQ(ChartGameHooks::ScrollSpeedOr(kFallback), kFallback) << "awake, but not the running game";
  ChartGameHooks::SendRunningGameHome();
  EXPECT_FALSE(game->isChangingScene);

  auto* statics = engine::GameObject::New("Statics")->AddComponent<GameStatic>();
  // This reference, not waking up, makes the game the running one.
  statics->gameController = engine::Ref<GameController>(game);
  EXPECT_FLOAT_EQ(ChartGameHooks::ScrollSpeedOr(kFallback), 3);
  ChartGameHooks::SendRunningGameHome();
  EXPECT_TRUE(game->isChangingScene);

  // The statics object still holds its reference to the destroyed game, so the hooks have to
  // notice that the target is gone.
  engine::DestroyImmediate(game->gameObject());
  EXPECT_FLOAT_EQ(ChartGameHooks::ScrollSpeedOr(kFallback), kFallback) << "a game that is gone answers no more";
  ChartGameHooks::SendRunningGameHome();
}

}  // namespace
