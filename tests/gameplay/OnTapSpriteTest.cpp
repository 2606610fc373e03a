// Tappable sprites: which frames raise the tap and the tap-up, the messages
// to a receiver, the haptic, and the listing that keeps the same touch from
// the lanes behind the sprite.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TapSpriteFixture.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Text.h"
#include "modes/text-game/TextGameController.h"
#include "save/SettingController.h"

namespace {

using engine::TouchPhase;
using gameplay_test::TapSpriteFixture;
using Raised = std::pair<int, int>;  // taps, tap-ups in one frame

// A script of frames: the touches pushed before each frame and the taps and
// tap-ups raised in it.
struct Push {
  // One touch event for one finger. A finger without an event in a frame stays where it was, so an
  // empty list of pushes means resting and not lifting.
  int finger;
  TouchPhase phase;
  engine::Vec2 at;
};
// The expected pair covers this step's frame alone and is not a running total.
struct Step {
  std::vector<Push> pushes;
  Raised raised;
  const char* what;
};

TEST(OnTapSprite, TouchScriptsRaiseTheTapAndTheTapUpInTheirFrames) {
  constexpr engine::Vec2 on = TapSpriteFixture::kOnSprite;
  constexpr engine::Vec2 off = TapSpriteFixture::kOffSprite;
  struct Case {
    const char* name;
    bool covered;  // another collider nearer than the sprite
    std::vector<Step> steps;
  };
  // Only a touch that begins on the sprite taps it; moving, resting or sliding onto it does not.
  // The tap-up does not wait for the lift: a lone finger raises it in the frame of the tap. With a
  // resting finger listed first it comes one frame later, hence {1, 0} and then {0, 1}.
  const Case cases[] = {
      {"one finger taps and stays",
       false,
       {{{{0, TouchPhase::Began, on}}, {1, 1}, "tap and tap-up in the first frame"},
        {{}, {0, 0}, "the finger stays"},
        {{{0, TouchPhase::Moved, on + engine::Vec2{5, 5}}}, {0, 0}, "it moves on the sprite"},
        {{{0, TouchPhase::Ended, on}}, {0, 0}, "it lifts"},
        {{}, {0, 0}, "after the lift"},
        {{{1, TouchPhase::Began, on}}, {1, 1}, "a new touch taps again"}}},
      {"a resting finger listed before a tapping one",
       false,
       {{{{0, TouchPhase::Began, off}}, {0, 0}, "begins off the sprite"},
        {{{0, TouchPhase::Moved, on}}, {0, 0}, "slides onto it"},
        {{}, {0, 0}, "rests on it"},
        {{{1, TouchPhase::Began, on}}, {1, 0}, "the tap in the frame of the second finger"},
        {{}, {0, 1}, "the tap-up one frame later"},
        {{}, {0, 0}, "then nothing"}}},
      {"a touch under another collider",
       true,
       {{{{0, TouchPhase::Began, on}}, {0, 0}, "the other collider is hit"},
        {{{0, TouchPhase::Ended, on}}, {0, 0}, "lifts"}}},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    TapSpriteFixture f(app);
    f.AddSprite();
    if (c.covered) {
      engine::GameObject* cover = engine::GameObject::New("Cover");
      // The lower z puts the cover in front of the sprite, so it receives the touch although the
      // finger is at the sprite's place.
      cover->transform()->set_position({0, 0, -1});
      cover->AddComponent<engine::BoxCollider2D>();
    }
    for (const Step& step : c.steps) {
      // A step's events all go in before its single frame, so they count as having happened
      // together.
      for (const Push& push : step.pushes) f.Push(push.finger, push.phase, push.at);
      EXPECT_EQ(f.Frame(), step.raised) << c.name << ": " << step.what;
    }
    // Whatever the script did, the flag must be down at its end, including after the delayed
    // tap-up.
    EXPECT_FALSE(f.sprite->isTapped) << c.name;
  }
}

TEST(OnTapSprite, OnlyATapGivesAMediumHapticAndOnlyWithVibrationOn) {
  engine::testing::HeadlessEngine app;
  TapSpriteFixture f(app);
  f.AddSprite();
  // The engine's own switch stays on in both rounds, so the player's setting alone decides whether
  // a call is recorded.
  engine::Haptics::SetEnabled(true);
  for (const bool vibration : {true, false}) {
    SettingController::set_isVibration(vibration);
    engine::Haptics::ClearCalls();
    f.Push(0, TouchPhase::Began, TapSpriteFixture::kOnSprite);
    EXPECT_EQ(f.Frame(), Raised(1, 1));
    // The lift makes the next round's touch with the same finger a new one. Its frame runs before
    // the calls are compared, so a haptic given on the lift would fail the test too.
    f.Push(0, TouchPhase::Ended, TapSpriteFixture::kOnSprite);
    f.Frame();
    const std::vector<engine::HapticCall> expected =
        vibration ? std::vector<engine::HapticCall>{{engine::HapticCall::Kind::Vibrate, 20, 0.6f}}
                  : std::vector<engine::HapticCall>{};
    EXPECT_EQ(engine::Haptics::calls(), expected) << "vibration " << vibration;
  }
}

TEST(OnTapSprite, TheTapMessageReachesATextGameWithTheTappedSprite) {
  engine::testing::HeadlessEngine app;
  TapSpriteFixture f(app);
  f.AddSprite();
  // The letter sits on the sprite's own object, where the text game can find it once the message
  // hands over the tapped sprite. "B" opens "BE", so the letter index moves from 0 to 1.
  f.sprite->gameObject()->AddComponent<engine::Text>()->text = "B";
  engine::GameObject* canvas = engine::GameObject::New("TextGame");
  engine::GameObject::New("Panel", canvas->transform());  // shown: a game is running
  auto* textGame = canvas->AddComponent<TextGameController>();
  textGame->currentText = "BE";
  int right = 0;
  textGame->onTrueText.AddListener([&right] { ++right; });
  f.sprite->messageObject = engine::Ref<engine::GameObject>(canvas);
  f.Push(0, TouchPhase::Began, TapSpriteFixture::kOnSprite);
  f.Frame();
  EXPECT_EQ(right, 1) << "the tapped sprite's letter was checked as the text's first";
  EXPECT_EQ(textGame->letterIndex, 1);
  EXPECT_FALSE(f.sprite->gameObject()->activeSelf()) << "a right letter's button hides";
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0) << "the tap-up message has no receiver there";
}

TEST(OnTapSprite, OutsideAGameSceneTheEventsAndTheHapticStillCome) {
  engine::testing::HeadlessEngine app;
  TapSpriteFixture f(app);
  f.AddSprite();
  // The static object exists but its controller reference is empty, so the tap has no touch lists
  // to write to and must still raise its events without logging an error.
  engine::GameObject::New("Statics")->AddComponent<GameStatic>();  // no game controller
  SettingController::set_isVibration(true);
  engine::Haptics::SetEnabled(true);
  f.Push(0, TouchPhase::Began, TapSpriteFixture::kOnSprite);
  EXPECT_EQ(f.Frame(), Raised(1, 1));
  EXPECT_EQ(engine::Haptics::calls().size(), 1u);
  EXPECT_EQ(app.logs().Count(engine::LogLevel::Error), 0);
}

// The sprite lists its object in the tap frame; whether the controller's
// touch handling of that frame sees it depends on which of the two updates
// first (creation order).
TEST(OnTapSprite, TheSpritesObjectIsListedOnceForTheTouchFromTheFrameItsOrderGives) {
  struct Case {
    const char* name;
    bool spriteFirst;
    std::vector<bool> seenFrom;  // by the touch handling, frame by frame
  };
  // In the second case the controller has handled the touch before the sprite lists its object, so
  // the first entry is false; the listing stays and is seen from the next frame on.
  const Case cases[] = {
      {"sprite before the controller", true, {true, true, true}},
      {"sprite after the controller", false, {false, true, true}},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    TapSpriteFixture f(app);
    // The sprite is added on one side of the game or the other, and this alone sets the update
    // order under test.
    if (c.spriteFirst) f.AddSprite();
    f.AddGame();
    if (!c.spriteFirst) f.AddSprite();
    app.RunFrame();
    // The idle frame has already recorded an entry in each list; without clearing them the three
    // frames below would not line up with the three expected values.
    f.game->downListed.clear();
    f.game->upListed.clear();

    f.Push(0, TouchPhase::Began, TapSpriteFixture::kOnSprite);
    f.Frame();
    f.Frame();
    f.Push(1, TouchPhase::Began, TapSpriteFixture::kOnSprite);  // a second tap lists nothing twice
    f.Frame();
    EXPECT_EQ(f.game->downListed, c.seenFrom) << c.name;
    EXPECT_EQ(f.game->upListed, c.seenFrom) << c.name;
    // Two taps by two fingers leave a single entry, and the lists hold nothing but the sprite's
    // object.
    EXPECT_EQ(gameplay_test::TimesListed(f.game->preventTouchDownObjects, f.sprite->gameObject()), 1) << c.name;
    EXPECT_EQ(f.game->preventTouchDownObjects.size(), 1u) << c.name;
    EXPECT_EQ(f.game->preventTouchUpObjects.size(), 1u) << c.name;
  }
}

TEST(OnTapSprite, WithoutPreventingTheNotesBehindTheObjectIsNeverListed) {
  engine::testing::HeadlessEngine app;
  TapSpriteFixture f(app);
  f.AddGame();
  f.AddSprite();
  // The flag governs the listing alone: the tap and the tap-up below are raised as usual, while
  // both lists stay empty and the lanes behind keep the touch.
  f.sprite->isPreventTouchNoteBehide = false;
  f.Push(0, TouchPhase::Began, TapSpriteFixture::kOnSprite);
  EXPECT_EQ(f.Frame(), Raised(1, 1));
  EXPECT_TRUE(f.game->preventTouchDownObjects.empty());
  EXPECT_TRUE(f.game->preventTouchUpObjects.empty());
}

}  // namespace
