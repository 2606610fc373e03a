// The game controller's states and frame loop: the one state setter and its
// log line, what each state lets the loop do, and the editor keys.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"

namespace {

using State = GameController::GameState;

// Counts the touch polls of the loop.
class TouchCountingController : public GameController {
  ENGINE_COMPONENT(TouchCountingController)

 public:
  int touchPolls = 0;
  void HandleTouch() override { ++touchPolls; }
};

class GameLoopTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;
  TouchCountingController* game_ = engine::GameObject::New("Game")->AddComponent<TouchCountingController>();
};

TEST_F(GameLoopTest, EveryStateChangeWritesOneLineWithBothNames) {
  EXPECT_EQ(game_->gameState(), State::PREPARING);
  game_->SetGameState(State::PLAYING);
  game_->SetGameState(State::PLAYING);
  game_->SetGameState(State::PRE_GAME_OVER);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "GameController: state PREPARING -> PLAYING"), 1);
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "GameController: state PLAYING -> PRE_GAME_OVER"), 1);
  EXPECT_TRUE(GameController::THIS.get() == game_) << "the running controller";
}

TEST_F(GameLoopTest, OnlyPlayingAdvancesTimeAndOnlyPlayingAndTheTutorialPauseTakeTouches) {
  struct Case {
    State state;
    bool timeRuns;
    bool touches;
  };
  const Case cases[] = {{State::PREPARING, false, false}, {State::PLAYING, true, true},
                        {State::PAUSE, false, false},     {State::GAME_OVER, false, false},
                        {State::PRE_GAME_OVER, false, false}, {State::PAUSE_TUTORIAL, false, true}};
  for (const Case& c : cases) {
    game_->SetGameState(c.state);
    game_->currentTimeMusic = 1;
    game_->touchPolls = 0;
    app_.RunFrames(3);
    EXPECT_EQ(game_->currentTimeMusic > 1, c.timeRuns) << GameController::GameStateName(c.state);
    EXPECT_EQ(game_->touchPolls == 3, c.touches) << GameController::GameStateName(c.state);
  }
}

TEST_F(GameLoopTest, NotesMoveOnlyAfterTheWaitBeforeTheStart) {
  game_->SetGameState(State::PLAYING);
  game_->currentTimeMusic = 3.97f;
  app_.RunFrames(3);
  EXPECT_NEAR(game_->timeMoved, 2.0f / 60, 1e-5) << "the first frame reaches 3.9867 only";
}

TEST_F(GameLoopTest, EditorKeysActOnlyWhileSwitchedOn) {
  game_->SetGameState(State::PLAYING);
  app_.PressKey(engine::KeyCode::P);
  app_.RunFrame();
  EXPECT_EQ(game_->gameState(), State::PLAYING);
  GameController::editorKeysEnabled = true;
  app_.PressKey(engine::KeyCode::P);
  app_.RunFrame();
  EXPECT_EQ(game_->gameState(), State::PAUSE);
  app_.PressKey(engine::KeyCode::P);
  app_.RunFrame();
  EXPECT_EQ(game_->gameState(), State::PLAYING);
  app_.PressKey(engine::KeyCode::E);
  app_.RunFrame();
  EXPECT_EQ(game_->gameState(), State::PRE_GAME_OVER);
}

}  // namespace
