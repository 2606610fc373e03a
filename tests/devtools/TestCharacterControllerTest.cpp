// The keyboard character tester, as tables of key frames on a character
// that records what it is asked to play, and its beat clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/TestCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/testing/LogCapture.h"
#include "gameplay/BPMTick.h"
#include "gameplay/Character.h"

namespace {

using engine::KeyCode;
using engine::LogLevel;
using engine::testing::HeadlessEngine;
using Calls = std::vector<std::string>;

// Feeds key presses to the character tester through a headless engine and checks what it makes a
// character do. The character's overrides turn each request into a short text in one shared list,
// so order and lane can be compared as plain strings. The fixture creates the character before the
// tester and runs a frame before any key is pressed; its Play method then replays key frames and
// returns the list without the beat's ticks. The last test leaves the character out and expects
// one logged error and no reaction to keys.
class RecordingCharacter : public Character {
  ENGINE_COMPONENT(RecordingCharacter)

 public:
  Calls calls;
  void Sing(int lane) override { calls.push_back("sing " + std::to_string(lane)); }
  void SingLongStart(int lane) override { calls.push_back("long start " + std::to_string(lane)); }
  void SingLongEnd(int lane) override { calls.push_back("long end " + std::to_string(lane)); }
  void MissNote(int lane) override { calls.push_back("miss " + std::to_string(lane)); }
  void Tick(int bpm) override { calls.push_back("tick " + std::to_string(bpm)); }
};

// One frame's key changes: downs first, then ups, then the frame runs.
struct Frame {
  std::vector<KeyCode> down;
  // Empty by default, so a frame that only presses keys can be written with one list.
  std::vector<KeyCode> up = {};
};

// The pointers are borrowed from the engine's world, so they must not be used after app_ is gone.
class TestCharacterControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    character_ = engine::GameObject::New("Hero")->AddComponent<RecordingCharacter>();
    controller_ = engine::GameObject::New("Tester")->AddComponent<TestCharacterController>();
    app_.RunFrame();
  }
  Calls Play(const std::vector<Frame>& frames) {
    // Drops what earlier plays recorded, so the result holds this play's calls alone.
    character_->calls.clear();
    for (const Frame& frame : frames) {
      for (KeyCode key : frame.down) app_.KeyDown(key);
      for (KeyCode key : frame.up) app_.KeyUp(key);
      app_.RunFrame();
    }
    // The digits let go, so the next play can press them again.
    for (KeyCode digit : {KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2}) app_.KeyUp(digit);
    app_.RunFrame();
    // Ticks depend on elapsed time and not on the keys, so they would upset the comparison once
    // the clock exists.
    std::erase_if(character_->calls, [](const std::string& call) { return call.starts_with("tick"); });
    return character_->calls;
  }

  HeadlessEngine app_;
  RecordingCharacter* character_ = nullptr;
  TestCharacterController* controller_ = nullptr;
};

TEST_F(TestCharacterControllerTest, PlaysTheArrowsByModeAndEndsALongSingOnlyInHoldMode) {
  // Lanes count left 0, down 1, up 2, right 3. The cases share one tester and Play does not reset
  // its mode: the first case presses no digit and relies on the starting hold mode, so it must
  // stay first. The later ones choose their mode with a digit.
  const struct {
    const char* what;
    std::vector<Frame> frames;
    Calls calls;
  } cases[] = {
      {"hold: press starts, release ends",
       {{{KeyCode::LeftArrow}}, {}, {{}, {KeyCode::LeftArrow}}},
       {"long start 0", "long end 0"}},
      {"sing mode: release does nothing",
       {{{KeyCode::Alpha1}}, {{KeyCode::UpArrow}}, {{}, {KeyCode::UpArrow}}},
       {"sing 2"}},
      {"miss mode: release does nothing",
       {{{KeyCode::Alpha2}}, {{KeyCode::RightArrow}}, {{}, {KeyCode::RightArrow}}},
       {"miss 3"}},
      {"switched to sing while held: the release ends nothing",
       {{{KeyCode::Alpha0}}, {{KeyCode::DownArrow}}, {{KeyCode::Alpha1}}, {{}, {KeyCode::DownArrow}}},
       {"long start 1"}},
      {"two arrows in one frame: left, down, up, right",
       {{{KeyCode::Alpha1}}, {{KeyCode::RightArrow, KeyCode::LeftArrow}}, {{}, {KeyCode::RightArrow, KeyCode::LeftArrow}}},
       {"sing 0", "sing 3"}},
      {"1 and 2 in one frame: miss mode",
       {{{KeyCode::Alpha2, KeyCode::Alpha1}}, {{KeyCode::UpArrow}}, {{}, {KeyCode::UpArrow}}},
       {"miss 2"}},
      {"0 back to hold",
       {{{KeyCode::Alpha0}}, {{KeyCode::LeftArrow, KeyCode::RightArrow}}, {{}, {KeyCode::RightArrow, KeyCode::LeftArrow}}},
       {"long start 0", "long start 3", "long end 0", "long end 3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(c.frames), c.calls) << c.what;
}

TEST_F(TestCharacterControllerTest, TheBeatClockComesWithTheFirstArrowSoTheIdleComesOnlyAfterIt) {
  // Longer than two beats of 0.6 s, so a clock that was already running would have shown itself.
  app_.RunFor(1.5);
  EXPECT_FALSE(controller_->GetComponent<BPMTick>());
  EXPECT_TRUE(character_->calls.empty()) << "no beat before the first arrow";
  Play({{{KeyCode::Alpha1}}, {{KeyCode::LeftArrow}}, {{}, {KeyCode::LeftArrow}}});
  BPMTick* clock = controller_->GetComponent<BPMTick>();
  ASSERT_TRUE(clock);
  EXPECT_EQ(clock->bpm, 100);
  character_->calls.clear();
  // At 100 beats a minute a beat lasts 60 / 100 = 0.6 s. In 1.3 s beats fall at 0.6 and 1.2, and
  // the third at 1.8 is far enough off that the few frames already run since the first arrow do
  // not matter.
  app_.RunFor(1.3);
  const auto ticks = std::count(character_->calls.begin(), character_->calls.end(), "tick 100");
  EXPECT_EQ(ticks, 2) << "a tick every 0.6 s";
  Play({{{KeyCode::UpArrow}}, {{}, {KeyCode::UpArrow}}});
  EXPECT_EQ(controller_->gameObject()->GetComponents<BPMTick>().size(), 1u) << "later presses reuse the clock";
}

TEST(TestCharacterController, WithoutACharacterLogsOneErrorAndTheKeysDoNothing) {
  HeadlessEngine app;
  engine::testing::LogCapture log;
  auto* controller = engine::GameObject::New("Tester")->AddComponent<TestCharacterController>();
  app.RunFrame();
  app.KeyDown(KeyCode::LeftArrow);
  app.RunFrame();
  app.KeyUp(KeyCode::LeftArrow);
  app.RunFrame();
  EXPECT_EQ(log.Count(LogLevel::Error, "TestCharacterController: no character"), 1);
  // The total is checked beside the text, so neither the press nor the release may log an error of
  // its own.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(controller->GetComponent<BPMTick>());
}

}  // namespace
