// The letter game on the canvas the game scenes carry (TextGameCanvas): the
// weighted draw of its text, the slots and buttons a game lays out, the
// letter check and its events, the countdown and closing, and its start in
// a game scene, where it opens over the running song and its letters
// keep their finger from the lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "../../gameplay/EasyGameScene.h"
#include "app/GameStatic.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/AnimationTool.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "gameplay/OnTapSprite.h"
#include "hud/HealthBar.h"
#include "media/AudioManager2.h"
#include "media/MusicPlayer.h"
#include "modes/text-game/TextGameCanvas.h"
#include "modes/text-game/TextGameController.h"
#include "ui/ImageAnimate.h"
#include "ui/TimeCountDown.h"
#include "util/RandomUtil.h"

namespace {

// Each TextGame owns its engine, one built canvas and a log of the game's events. `app` is
// declared first, so the engine is up before the constructor body makes any object. The listeners
// keep a pointer to this object, so it must stay where it was built.
struct TextGame {
  TextGame() {
    camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    canvas = TextGameCanvas::Build(camera);
    game = canvas->GetComponent<TextGameController>();
    for (auto* event : {&game->onTrueText, &game->onWrongText, &game->onCompleteText, &game->onOutOfTime,
                        &game->onClose}) {
      // The event is told by its address, and the listener copies the name because this string
      // ends with the loop pass. One shared log, not a counter per event, lets tests compare the
      // order across events.
      const std::string name = event == &game->onTrueText      ? "true"
                               : event == &game->onWrongText   ? "wrong"
                               : event == &game->onCompleteText ? "complete"
                               : event == &game->onOutOfTime   ? "out of time"
                                                               : "close";
      event->AddListener([this, name] { events.push_back(name); });
    }
    app.RunFrame();
  }
  // A game of exactly `text` (its record alone, 8 s).
  void PlayText(const std::string& text) {
    // The table is replaced whole, so the weighted draw has one candidate. Its 8 s must not exceed
    // the maximum given to Play, or the fallback text would be played instead.
    game->dataConfig = {{8, 100, {text}}};
    game->Play(8);
    app.RunFrame();
  }
  // Takes the slot list and the button list alike, though their element types differ. It counts
  // each item's own active flag, so a hidden panel above does not change the result.
  int Shown(const auto& list) const {
    int shown = 0;
    for (const auto& item : list) shown += item->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  std::string Buttons() const {
    std::string letters;
    // Hidden buttons are skipped, since they may still carry letters of an earlier, longer text.
    for (const auto& button : game->textList)
      if (button->gameObject()->activeSelf()) letters += button->text;
    return letters;
  }
  // The shown button that reads `letter`, the `nth` such from the left.
  OnTapSprite* Button(char letter, int nth = 0) const {
    // `nth` drops only when the first two conditions hold, so it counts equal shown letters alone.
    // With buttons A B A and nth 1, the first A lowers it to 0, B leaves it, and the last A is
    // returned. Without a match the result is null.
    for (const auto& button : game->textList)
      if (button->gameObject()->activeSelf() && button->text == std::string(1, letter) && nth-- == 0)
        return button->gameObject()->GetComponent<OnTapSprite>();
    return nullptr;
  }
  // The button is looked up at the moment of the tap, so `nth` counts only the buttons that
  // earlier taps have left showing.
  void Tap(char letter, int nth = 0) { game->OnTapSpriteDown(Button(letter, nth)); }
  // A slot's first child is the cover over its letter: active means the letter is still to be
  // entered.
  bool Covered(int slot) const { return game->missingTextList[slot]->transform()->GetChild(0)->gameObject()->activeSelf(); }
  bool PanelShown() const { return canvas->transform()->GetChild(0)->gameObject()->activeSelf(); }

  engine::testing::HeadlessEngine app;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  TextGameController* game = nullptr;
  std::vector<std::string> events;
};

// Each case draws 200 times and compares the set of texts seen with the expected one, which
// catches a text that should not come as well as one that never does. With weights 100 and 50 the
// rarer record would be missed with a chance of about (2/3)^200.
TEST(TextGameController, RandomTextDrawsOnlyFromRecordsWithinTheMaximum) {
  struct Case {
    const char* name;
    std::vector<TextGameTextList> records;
    std::set<std::string> texts;
    // The countdown expected after each draw. -1 marks the case whose time depends on the record
    // drawn; it also raises the maximum from 8 to 12.
    int seconds;
  };
  // Where a bad record stands beside a good one, it mostly has weight 100 against 1, so letting it
  // in would show almost at once. The "HAHA" cases also run with a maximum of 8: the fallback
  // brings its own 12 s, which is not held to the maximum.
  const Case cases[] = {
      {"the built-in table at 8 s", {{8, 100, {"BEAT"}}, {12, 50, {"RHYTHM", "MUSIC"}}}, {"BEAT"}, 8},
      {"the built-in table at 12 s", {{8, 100, {"BEAT"}}, {12, 50, {"RHYTHM", "MUSIC"}}}, {"BEAT", "RHYTHM", "MUSIC"}, -1},
      {"a weight of 0 is never drawn", {{8, 0, {"ZERO"}}, {8, 10, {"TEN"}}}, {"TEN"}, 8},
      {"7.9 s gives 7", {{7.9f, 10, {"SEVEN"}}}, {"SEVEN"}, 7},
      {"nothing within the maximum", {{9, 100, {"LATE"}}}, {"HAHA"}, 12},
      {"a record without texts is skipped", {{8, 100, {}}, {8, 1, {"ONE"}}}, {"ONE"}, 8},
      {"only records without texts", {{8, 100, {}}}, {"HAHA"}, 12},
      // A time must be a countdown: a finite 1 s or more.
      {"1 s is a countdown", {{1, 10, {"ONE"}}}, {"ONE"}, 1},
      {"just under 1 s is skipped", {{0.99f, 100, {"SHORT"}}, {8, 1, {"ONE"}}}, {"ONE"}, 8},
      {"a time of NaN is skipped", {{std::numeric_limits<float>::quiet_NaN(), 100, {"NAN"}}, {8, 1, {"ONE"}}}, {"ONE"}, 8},
      {"minus infinity is skipped", {{-std::numeric_limits<float>::infinity(), 100, {"INF"}}}, {"HAHA"}, 12},
      {"-1e30 is skipped", {{-1e30f, 100, {"FAR"}}, {8, 1, {"ONE"}}}, {"ONE"}, 8},
  };
  TextGame t;
  for (const Case& c : cases) {
    t.game->dataConfig = c.records;
    const float maximum = c.seconds == -1 ? 12 : 8;
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
      drawn.insert(t.game->RandomText(maximum));
      if (c.seconds >= 0) {
        EXPECT_EQ(t.game->time, c.seconds) << c.name;
      }
    }
    EXPECT_EQ(drawn, c.texts) << c.name;
  }
}

TEST(TextGameController, PlayLaysOutTheTextsLettersInSlotsAndShuffledButtons) {
  struct Case {
    const char* text;
    // What is left of `text` once spaces are dropped and it is cut to eight letters. Its length is
    // also the expected number of slots and of buttons.
    const char* played;
    std::vector<std::string> firstFrames;  // the frame names of slot 0
  };
  const Case cases[] = {
      {"B E A T", "BEAT", {"B"}},
      {"?", "?", {"1QUESTION"}},
      {"1A", "1A", {"1QUESTION"}},
      {"ABCDEFGHIJ", "ABCDEFGH", {"A"}},
  };
  // One game plays all the cases, so going from "BEAT" to "?" also checks that the three slots and
  // buttons no longer needed are hidden.
  TextGame t;
  for (const Case& c : cases) {
    t.PlayText(c.text);
    const int length = static_cast<int>(std::string(c.played).size());
    EXPECT_EQ(t.game->currentText, c.played);
    EXPECT_EQ(t.Shown(t.game->missingTextList), length) << c.text;
    EXPECT_EQ(t.Shown(t.game->textList), length) << c.text;
    std::vector<std::string> frames;
    for (const auto& frame : t.game->missingTextList[0]->spriteList) frames.push_back(frame->name);
    EXPECT_EQ(frames, c.firstFrames) << c.text;
    // The button order is random, so both strings are sorted first. Unlike sets, sorted strings
    // still notice a missing or extra copy of a repeated letter.
    std::string buttons = t.Buttons(), played = c.played;
    std::sort(buttons.begin(), buttons.end());
    std::sort(played.begin(), played.end());
    EXPECT_EQ(buttons, played) << "the buttons hold the text's letters";
    for (int slot = 0; slot < length; ++slot) EXPECT_TRUE(t.Covered(slot)) << c.text;
  }
  // The shuffle follows the shared generator.
  RandomUtil::Seed(7);
  // The seed is set again before the second Play, so everything Play draws, not only the shuffle,
  // must take the same numbers both times. The two results are compared with each other, which
  // leaves the exact order open.
  t.PlayText("RHYTHM");
  const std::string first = t.Buttons();
  RandomUtil::Seed(7);
  t.PlayText("RHYTHM");
  EXPECT_EQ(t.Buttons(), first);
}

// A right letter fires "true", and the last one then closes the game before "complete". A wrong
// letter closes it at once, however many were right before.
TEST(TextGameController, TapsCheckTheLettersInTheTextsOrder) {
  struct Case {
    const char* text;
    // The index counts buttons still showing. In "AAB", {'A', 1} takes the second A, after which
    // the other one is number 0.
    std::vector<std::pair<char, int>> taps;  // letter, which of its equal buttons
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"BEAT", {{'B', 0}, {'E', 0}, {'A', 0}, {'T', 0}}, {"true", "true", "true", "true", "close", "complete"}},
      {"BEAT", {{'B', 0}, {'A', 0}}, {"true", "wrong", "close"}},
      {"BEAT", {{'T', 0}}, {"wrong", "close"}},
      {"AAB", {{'A', 1}, {'A', 0}, {'B', 0}}, {"true", "true", "true", "close", "complete"}},
  };
  for (const Case& c : cases) {
    TextGame t;
    t.PlayText(c.text);
    // No frame runs between the taps or before the checks, so the events and the hiding of the
    // panel must happen inside the tap call itself.
    for (const auto& [letter, nth] : c.taps) t.Tap(letter, nth);
    EXPECT_EQ(t.events, c.events) << c.text;
    EXPECT_FALSE(t.PanelShown()) << c.text;
  }
  TextGame t;
  t.PlayText("BEAT");
  // The pointer is taken before the tap, because Button finds shown buttons only and would return
  // null for this one afterwards.
  OnTapSprite* b = t.Button('B');
  t.game->OnTapSpriteDown(b);
  EXPECT_FALSE(t.Covered(0));
  EXPECT_TRUE(t.Covered(1));
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "the tapped button hides";
  ASSERT_FALSE(t.app.oneShots().empty());
  EXPECT_EQ(t.app.oneShots().back().clipName, "clickText");
}

TEST(TextGameController, TheCountdownRunsInRealTimeAndNothingComesAfterAClose) {
  TextGame t;
  // The time scale is global, so the end of the test puts it back to 1 for the tests that follow.
  engine::Time::set_timeScale(0);
  t.PlayText("BEAT");
  EXPECT_EQ(t.game->timeCountDown->GetTime(), 8);
  // At 60 frames a second this is 9 s, one more than the countdown, so its end falls inside the
  // run.
  t.app.RunFrames(60 * 9);
  EXPECT_EQ(t.events, (std::vector<std::string>{"out of time", "close"})) << "the time scale does not stop it";
  EXPECT_FALSE(t.PanelShown());

  t.events.clear();
  t.PlayText("BEAT");
  // Closing by hand fires "close" alone. The 9 s that follow would bring "out of time" if the
  // countdown were still running.
  t.game->Close();
  t.app.RunFrames(60 * 9);
  EXPECT_EQ(t.events, (std::vector<std::string>{"close"})) << "a closed game's countdown says nothing";

  t.events.clear();
  t.PlayText("BEAT");
  t.Tap('T');
  t.app.RunFrames(60 * 9);
  EXPECT_EQ(t.events, (std::vector<std::string>{"wrong", "close"}));

  t.PlayText("BEAT");
  t.Tap('B');
  t.app.RunFrames(60 * 3);
  // Play is called directly while a game is open with one letter entered and 3 s gone. No frame
  // follows, so the index and the time read here are the ones Play itself has set.
  t.game->Play(8);
  EXPECT_EQ(t.game->letterIndex, 0) << "a new game starts over";
  EXPECT_EQ(t.game->timeCountDown->GetTime(), 8);
  engine::Time::set_timeScale(1);
}

// (A camera canvas's scale is the canvas's own: it fills its camera's view.)
TEST(TextGameController, StartsUnderTheGameControllersParentFollowingTheMainCamera) {
  engine::testing::HeadlessEngine app;
  AnimationTool* tool = engine::GameObject::New("Tool")->AddComponent<AnimationTool>();
  tool->ShowTextGameController(8);  // no instance: nothing happens
  auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* stage = engine::GameObject::New("Stage");
  engine::GameObject* root = engine::GameObject::New("GameController", stage->transform());
  auto* controller = root->AddComponent<GameController>();
  root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(controller);
  // Built without a camera and outside "Stage", so the camera and the parent checked after the
  // frame are ones the game found for itself.
  engine::GameObject* canvas = TextGameCanvas::Build(nullptr);
  app.RunFrame();
  auto* game = canvas->GetComponent<TextGameController>();
  EXPECT_EQ(TextGameController::ins.get(), game);
  EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->worldCamera.get(), camera);
  // The game becomes a sibling of the "GameController" object, not its child.
  EXPECT_EQ(canvas->transform()->parent(), stage->transform());
  // A maximum of 8 leaves out the 12 s texts of the built-in table, so the draw can only give
  // "BEAT".
  tool->ShowTextGameController(8);
  EXPECT_EQ(game->currentText, "BEAT");
}

}  // namespace

// song1 on easy opens the game over the running song, early enough that its
// whole countdown ends at least a second before the song does. A finger that enters
// a letter presses no lane behind it: it neither touches a note waiting
// there nor, over an empty lane while a note is on screen, counts as a
// wrong tap that costs health. The same finger on the hit line below the
// panel does press the lane, so the note was there to be pressed.
TEST(TextGameController, InPlayItEndsBeforeTheSongAndALetterTapPressesNoLaneBehindIt) {
  enum class Finger { OnTheLetter, OnTheLineBelow };
  struct Case {
    const char* name;
    Finger finger;
    float noteOffsetX;  // from the letter, in world units
    bool pressesLane;
  };
  const Case cases[] = {
      {"a letter over a waiting note", Finger::OnTheLetter, 0, false},
      {"a letter over an empty lane, a note elsewhere", Finger::OnTheLetter, 3.2f, false},
      {"the same finger on the hit line", Finger::OnTheLineBelow, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessEngine app(1.0 / 60);
    engine::Platform::Get().isMobile = true;
    GameController* game = gameplay_test::LoadEasySong1(app);
    ASSERT_NE(game, nullptr);
    // The song opens the game by itself. The instance may be null at first, hence the guard, and
    // the wait is at most 1200 frames, or 20 s at this step.
    ASSERT_TRUE(app.RunUntil(
        [] {
          const TextGameController* letters = TextGameController::ins.get();
          return letters && letters->transform()->GetChild(0)->gameObject()->activeSelf();
        },
        60 * 20));
    ASSERT_TRUE(game->isPlaying()) << "the song runs under the panel";
    TextGameController* letters = TextGameController::ins.get();
    const float songLength = game->musicController->musicPlayer->GetLength();
    ASSERT_GT(songLength, 0);
    // With a countdown of 8 s opened 2 s into the song, the song would have to last at least 11 s.
    EXPECT_LE(game->musicController->GetCurrentTimePlay() + static_cast<float>(letters->time) + 1, songLength);
    engine::Text* first = nullptr;
    for (const auto& button : letters->textList)
      if (button->gameObject()->activeSelf() && button->text == letters->currentText.substr(0, 1)) first = button.get();
    ASSERT_NE(first, nullptr);
    const engine::Vec3 letterAt = first->gameObject()->GetComponent<engine::BoxCollider2D>()->bounds().center;
    const float lineY = game->tTapArea->position().y;
    BoxBase* note = game->CreateBox(game->currentTimeMusic + 2, 0, 1.6f, true, 1, 0, true, "", 60);
    // The position from CreateBox is overwritten: the note now waits on the hit line, in the
    // letter's column or 3.2 units beside it.
    note->transform()->set_position({letterAt.x + c.noteOffsetX, lineY, 0});
    const float health = game->healthBar->currentHealth;
    // Health and presses are noted just before the tap, since the song has been running and
    // neither need be at its starting value.
    const int32_t pressed = game->GetResultRecord().PressedLaneCount();

    // Both fingers share the letter's x and differ only in height, so the height alone decides
    // between the panel and the lane.
    const engine::Vec3 world = c.finger == Finger::OnTheLetter ? letterAt : engine::Vec3{letterAt.x, lineY, 0};
    const engine::Vec3 screen = game->mainCamera->WorldToScreenPoint(world);
    app.Tap({screen.x, screen.y});
    EXPECT_EQ(note->isTouched, c.pressesLane);
    EXPECT_EQ(game->GetResultRecord().PressedLaneCount() > pressed, c.pressesLane);
    if (!c.pressesLane) {
      EXPECT_EQ(game->healthBar->currentHealth, health);
    }
    // The letter index shows where the finger went: 1 after the letter, still 0 after the tap
    // below the panel.
    EXPECT_EQ(letters->letterIndex, c.finger == Finger::OnTheLetter ? 1 : 0);
  }
}
