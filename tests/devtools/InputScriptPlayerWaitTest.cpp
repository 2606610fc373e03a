// The input script player's waits: on the music, on time, on log lines, on
// objects, on buttons and on scenes, and how it reports a line still waiting
// when the run ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScriptPlayerFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

namespace {

using devtools_test::InputScriptPlayerTest;
using devtools_test::SetMusicTime;

TEST_F(InputScriptPlayerTest, MusicWaitsForAPlayingControllerAndItsMusicTime) {
  Play("music 2\nquit\n");
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked()) << "no controller yet";
  GameController* game = Controller();
  auto* music = engine::GameObject::New("Music")->AddComponent<SetMusicTime>();
  game->musicController = music;
  music->now = 3;
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "the controller is still preparing";
  game->SetGameState(GameController::GameState::PLAYING);
  music->now = 1.99f;
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked());
  music->now = 2;
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, WaitCountsUnscaledTimeFromTheFrameItStarts) {
  engine::Time::set_timeScale(0.25f);
  Play("wait 0.5\nquit\n");
  // Frame k starts at (k - 1) / 60 s: the wait holds at the start of frame 31.
  app_.RunFrames(30);
  EXPECT_FALSE(QuitAsked());
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

// `wait-log` is done by a line written at any time since the start, even
// before the line is reached; `wait-next-log` only by one written after its
// line begins, so the second of two same toasts is told from the first.
TEST_F(InputScriptPlayerTest, WaitLogTakesAnEarlierLineAndWaitNextLogOnlyALaterOne) {
  Play("wait 0.1\nwait-log toast: Done\nwait-next-log toast: Done\nwait-next-log toast: Done\nquit\n");
  engine::Log::Info("toast: Done");
  app_.RunFrames(10);
  EXPECT_FALSE(QuitAsked()) << "wait-log took the early line; wait-next-log waits";
  engine::Log::Info("toast: Done, and more");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "one new line completes one wait-next-log only";
  engine::Log::Info("another line");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked());
  engine::Log::Info("toast: Done");
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, WaitForHoldsUntilThePathIsActive) {
  engine::GameObject* panel = engine::GameObject::New("Panel");
  engine::GameObject* child = engine::GameObject::New("Child", panel->transform());
  panel->SetActive(false);
  Play("wait-for Panel/Child\nquit\n");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "its parent is inactive";
  panel->SetActive(true);
  child->SetActive(false);
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "it is inactive itself";
  child->SetActive(true);
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, PressWaitsForAButtonThatCanBePressedThenTapsItsCentre) {
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  engine::GameObject* panel = engine::NewUIObject("Panel", canvas->transform(), {540, 960});
  // Off the screen's centre, so only a tap at its own centre reaches it.
  engine::Button* button = engine::NewButton("Go", panel->transform(), {120, 60}, {150, -300}, {1, 1, 1, 1}, "Go", 20);
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  panel->SetActive(false);
  Play("press Panel/Go\nquit\n");
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "inactive";

  panel->SetActive(true);
  button->transform()->set_localScale({0, 0, 1});
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "of zero size";

  button->transform()->set_localScale({1, 1, 1});
  button->interactable = false;
  app_.RunFrames(2);
  EXPECT_FALSE(QuitAsked()) << "not interactable";

  button->interactable = true;
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
  EXPECT_EQ(clicks, 0) << "the finger is still down";
  app_.RunFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputScriptPlayerTest, SceneWaitsUntilItsSceneIsActive) {
  for (const char* name : {"First", "Second"}) engine::SceneRegistry::Register(name, [] {});
  ASSERT_TRUE(app_.LoadScene("First"));
  // Met at once: the quit runs in the same frame.
  Play("scene First\nscene Second\nquit\n");
  app_.RunFrames(3);
  EXPECT_FALSE(QuitAsked()) << "Second is not active yet";
  // Met later: the switch happens at the end of this frame, the line holds
  // at the start of the next one.
  engine::SceneManager::LoadScene("Second");
  app_.RunFrame();
  EXPECT_FALSE(QuitAsked());
  app_.RunFrame();
  EXPECT_TRUE(QuitAsked());
}

TEST_F(InputScriptPlayerTest, EveryChangeOfTheActiveSceneIsLoggedOnce) {
  for (const char* name : {"First", "Second", "Third"}) engine::SceneRegistry::Register(name, [] {});
  ASSERT_TRUE(app_.LoadScene("First"));
  Play("scene Third\n");
  app_.RunFrames(3);
  engine::SceneManager::LoadScene("Second");
  app_.RunFrames(3);
  engine::SceneManager::LoadScene("Third");
  app_.RunFrames(3);
  std::vector<std::string> scenes;
  for (const engine::LogLine& line : app_.logs().lines())
    if (line.text.rfind("input script: scene ", 0) == 0) scenes.push_back(line.text);
  EXPECT_EQ(scenes, (std::vector<std::string>{"input script: scene First", "input script: scene Second",
                                              "input script: scene Third"}));
  EXPECT_TRUE(player_->done());
}

// A world of its own for each case.
TEST(InputScriptPlayerEnd, TheEndOfARunReportsOnlyALineThatStillWaits) {
  struct Case {
    std::string script;
    std::string error;  // empty: none
  };
  const std::vector<Case> cases{
      {"wait 10\n", "input script: line 1 never completed"},
      {"# comment\n\nwait-for Nowhere\nquit\n", "input script: line 3 never completed"},
      {"press Nowhere\n", "input script: line 1 never completed"},
      {"music 1\n", "input script: line 1 never completed"},
      {"scene Nowhere\n", "input script: line 1 never completed"},
      {"tap-object Nowhere\n", "input script: line 1 never completed"},
      {"log-text Nowhere\n", "input script: line 1 never completed"},
      {"log-active Nowhere/Label\n", "input script: line 1 never completed"},
      {"type Nowhere text\n", "input script: line 1 never completed"},
      {"choose Nowhere 1\n", "input script: line 1 never completed"},
      {"wait 0\nquit\nwait 10\n", ""},
      {"wait 0\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::testing::HeadlessEngine app;
    std::string parseError;
    std::optional<InputScript> script = InputScript::Parse(c.script, &parseError);
    ASSERT_TRUE(script) << parseError;
    InputScriptPlayer player(app.world(), std::move(*script));
    app.RunFrames(3);
    player.Finish();
    const std::vector<engine::LogLine> errors = [&] {
      std::vector<engine::LogLine> found;
      for (const engine::LogLine& line : app.logs().lines())
        if (line.level == engine::LogLevel::Error) found.push_back(line);
      return found;
    }();
    EXPECT_EQ(player.failed(), !c.error.empty()) << "a script left waiting fails its run";
    if (c.error.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors.front().text, c.error);
    }
  }
}

}  // namespace
