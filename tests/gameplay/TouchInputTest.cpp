// Touch input through the real engine input: presses, holds and releases of
// fingers (mobile) and of the mouse button (elsewhere) reach the boxes the
// touch rules name, and empty presses become wrong taps only where the rules
// say so.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameplayTestSupport.h"
#include "TouchFixture.h"
#include "app/LevelController.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/StageContent.h"

namespace {

using gameplay_test::kLineY;
using gameplay_test::TouchFixture;
using Boxes = std::vector<BoxBase*>;
using Misses = std::vector<std::pair<int, int>>;
using Lanes = std::vector<int32_t>;

// Places boxes by lane and height above the hit line, sends presses through the engine's input at
// matching screen points, runs a frame and compares what the probe controller recorded. The probe
// passes TryTouchBox on to the real controller but only records holds, releases, misses and
// pauses, so a test must set by hand any state those would leave on a box. Records and the touch
// list build up across frames; tests clear them, or build a new engine and fixture for each case,
// where old entries would confuse the result. The mouse tests at the end follow the same path with
// a fixture that is not mobile.
class TouchInputTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;
  // Built from app_, so it must stay declared after it: members are constructed in declaration
  // order.
  TouchFixture f_{app_};
  gameplay_test::ProbeController& game() { return *f_.game; }
  Boxes Tried() { return TouchFixture::Plain(game().tried); }
  Boxes Held() { return TouchFixture::Plain(game().held); }
  // A tap: began in one frame, ended in the next.
  void Tap(int finger, engine::Vec2 at) {
    app_.TouchBegin(finger, at);
    app_.RunFrame();
    app_.TouchEnd(finger, at);
    app_.RunFrame();
  }
  // Local to the tap area, so 0 is the resting height and a press animation takes it below 0.
  float TargetY(int lane) { return game().listTouchEffect[lane]->transform()->localPosition().y; }
};

TEST_F(TouchInputTest, TwoFingersInOneFrameTouchOneBoxEachInTheirLanes) {
  BoxBase* left = f_.Box(0, 0);
  BoxBase* right = f_.Box(3, 0.2f);
  // Boxes start with priority 10 and the lower number is taken first, so this one loses to the box
  // at 0.2 in the same lane.
  f_.Box(3, -0.3f)->priorityCheckTouch = 20;  // reachable too, but later in order
  app_.TouchBegin(0, f_.Screen(0));
  app_.TouchBegin(1, f_.Screen(3));
  app_.RunFrame();
  EXPECT_EQ(Tried(), (Boxes{left, right}));
  EXPECT_EQ(f_.TouchList(), (Boxes{left, right}));
  EXPECT_TRUE(game().misses.empty());
  // Both fingers touched a box in this frame; the field keeps the last one, from finger 1.
  EXPECT_EQ(game().touchedBoxObject.get(), right->gameObject());
  EXPECT_EQ(game().GetResultRecord().PressedLanes(), (Lanes{0, 3}))
      << "each touched lane once, in order of first touch";
}

TEST_F(TouchInputTest, APressTakesItsLinkedBoxOnlyWhenThatMustStillBeTouched) {
  struct Case {
    const char* name;
    bool linkedTouched;
    bool linkedIgnored;
    bool linkedTaken;
  };
  const Case cases[] = {{"untouched must-touch", false, false, true},
                        {"already touched", true, false, false},
                        {"a hidden player note", false, true, false}};
  for (const Case& c : cases) {
    BoxBase* first = f_.Box(1, 0);
    // Stands in lane 0 while the finger presses lane 1, so it can be tried only through the link.
    BoxBase* linked = f_.Box(0, 0);
    first->relationshipBox = engine::Ref<BoxBase>(linked);
    // Both flags are written in every case, because the pool may hand back a box that an earlier
    // case changed.
    linked->isTouched = c.linkedTouched;
    linked->ignoreTouch = c.linkedIgnored;
    game().ClearRecords();
    Tap(0, f_.Screen(1));
    EXPECT_EQ(Tried(), c.linkedTaken ? (Boxes{first, linked}) : (Boxes{first})) << c.name;
    // Returned to the pool so that the next press in lane 1 doesn't find this case's boxes still
    // standing there.
    for (BoxBase* box : {first, linked}) box->pool->PutBack(engine::Ref<engine::GameObject>(box->gameObject()), false);
  }
}

TEST_F(TouchInputTest, APressAboveTheWorldOriginTouchesNothingButStillCountsItsBox) {
  BoxBase* box = f_.Box(1, 0);
  f_.Box(2, 4);  // a player note on screen: an empty press could be punished
  // The line is at -2.9, so 0.5 is well above it and above 0. Finger 0 is over the box's lane,
  // finger 1 over an empty one.
  app_.TouchBegin(0, f_.Screen(1, 0.5f));
  app_.TouchBegin(1, f_.Screen(3, 0.5f));
  app_.RunFrame();
  EXPECT_EQ(Tried(), (Boxes{box})) << "the search uses only the x of the touch";
  EXPECT_FALSE(game().touchedBoxObject) << "but nothing is touched above y 0";
  EXPECT_EQ(f_.TouchList(), (Boxes{box}));
  EXPECT_TRUE(game().misses.empty()) << "neither press is a wrong tap";
}

TEST_F(TouchInputTest, EmptyPressesAreWrongTapsOnlyWithAnUnpassedPlayerNoteOnScreen) {
  struct Case {
    const char* name;
    // NAN marks the case without a note and has to be tested with isnan, since it equals nothing,
    // not even itself.
    float noteAboveLine;  // the only player note, in lane 0; none when NAN
    bool opponent;
    bool punished;
    bool animated;
    bool noteMissed = false;  // the note box's own miss, in lane 0
  };
  // Heights count from the line at -2.9: 4 puts the note at y 1.1, and -2.5 puts it at -5.4, past
  // the tap area but still above the bottom line at -6.5.
  const Case cases[] = {
      {"no note at all", NAN, false, false, true},
      {"only the opponent's note", 2, true, false, true},
      {"a player note coming", 4, false, true, true},
      {"an untouched player note past the tap area", -2.5f, false, false, false, true},
  };
  for (const Case& c : cases) {
    // A new engine and fixture for each case, so no note, miss or moved lane target carries over.
    engine::testing::HeadlessEngine app;
    TouchFixture f(app);
    if (!std::isnan(c.noteAboveLine)) f.Box(0, c.noteAboveLine)->isOpponent = c.opponent;
    app.TouchBegin(0, f.Screen(3));
    app.RunFrame();
    // Gives the lane target time to move before its height is read.
    app.RunFrames(2);
    const float y = f.game->listTouchEffect[3]->transform()->localPosition().y;
    // The press is in lane 3 and the note in lane 0, so the lane of a miss tells a wrong tap from
    // the note's own miss.
    const Misses own = c.noteMissed ? Misses{{0, 1}} : Misses{};
    EXPECT_EQ(f.game->misses, c.punished ? (Misses{{3, 1}}) : own) << c.name << ": the press is not punished";
    EXPECT_EQ(y < -0.05f, c.animated) << c.name << ": lane 3 at " << y;
    // A press with a player note on screen is recorded, punished or not.
    const bool onScreen = !std::isnan(c.noteAboveLine) && !c.opponent;
    const Lanes recorded = onScreen ? Lanes{3} : Lanes{};
    EXPECT_EQ(f.game->GetResultRecord().PressedLanes(), recorded)
        << c.name;
  }
}

TEST_F(TouchInputTest, ALowerFingerThatTouchedABoxProtectsAHigherFingersEmptyPress) {
  BoxBase* box = f_.Box(0, 0);
  // An unpassed player note on screen, without which no empty press would be punished and the test
  // would prove nothing.
  f_.Box(1, 4);
  app_.TouchBegin(0, f_.Screen(0));
  app_.TouchBegin(1, f_.Screen(3));
  app_.RunFrame();
  EXPECT_EQ(Tried(), (Boxes{box}));
  EXPECT_TRUE(game().misses.empty());
  box->isTouched = true;  // as its hit leaves it
  // Both fingers lift so that the same two can press again with their roles swapped.
  app_.TouchEnd(0, f_.Screen(0));
  app_.TouchEnd(1, f_.Screen(3));
  app_.RunFrame();

  // The first box is marked as touched, so the press in lane 0 must take this one. Tried() is not
  // cleared and lists both.
  BoxBase* later = f_.Box(0, 0);
  app_.TouchBegin(0, f_.Screen(3));
  app_.TouchBegin(1, f_.Screen(0));
  app_.RunFrame();
  EXPECT_EQ(Tried(), (Boxes{box, later}));
  EXPECT_EQ(game().misses, (Misses{{3, 1}})) << "a higher finger protects nothing";
}

TEST_F(TouchInputTest, HeldLongBoxesAreLetGoWhenNoFingerReachesThemAnyMore) {
  struct Case {
    const char* name;
    engine::Vec2 moveTo;  // world point the finger moves to
    float boxAboveLine;   // where the box stands in the move's frame
    bool stillHeld;
  };
  const float x = StageContent::kLaneX[2];
  // A box's position is its lower end: with length 4, standing at -3.15 leaves 4 - 3.15 = 0.85
  // above the line, and -3.25 leaves 0.75. The hold ends between these two, and sideways between
  // 0.5 and 1.
  const Case cases[] = {
      {"finger stays", {x, kLineY}, -1, true},
      {"finger slides 0.5 sideways", {x + 0.5f, kLineY}, -1, true},
      {"finger slides 1 sideways", {x + 1, kLineY}, -1, false},
      {"0.85 of the box left before the line", {x, kLineY}, -3.15f, true},
      {"0.75 left", {x, kLineY}, -3.25f, false},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine app;
    TouchFixture f(app);
    BoxBase* box = f.Box(2, -1, 4);
    app.TouchBegin(0, f.Screen(2));
    app.RunFrame();
    ASSERT_EQ(f.TouchList(), (Boxes{box})) << c.name;
    TouchFixture::Hold(box);
    // A hold can be recorded in the frame of the press itself; clearing leaves only what the
    // move's frame adds.
    f.game->ClearRecords();
    // Moved by hand, as the fixture's notes stand still.
    box->transform()->set_localPosition({x, kLineY + c.boxAboveLine, 0});
    app.TouchMove(0, f.Screen(c.moveTo.x, c.moveTo.y));
    app.RunFrame();
    EXPECT_EQ(TouchFixture::Plain(f.game->held), c.stillHeld ? (Boxes{box}) : Boxes{}) << c.name;
    EXPECT_EQ(f.TouchList(), c.stillHeld ? (Boxes{box}) : Boxes{}) << c.name;
  }
}

TEST_F(TouchInputTest, AHoldFeedsTheLinkedBoxButKeepsOnlyTheFoundOne) {
  BoxBase* box = f_.Box(1, -1, 4);
  BoxBase* linked = f_.Box(0, -1, 4);
  box->relationshipBox = engine::Ref<BoxBase>(linked);
  for (BoxBase* b : {box, linked}) TouchFixture::Hold(b);
  app_.TouchBegin(0, f_.Screen(1));
  app_.RunFrame();
  game().ClearRecords();
  app_.RunFrame();  // the finger rests
  // The finger is in lane 1 only, so the box in lane 0 is fed through the link and never enters
  // the touch list itself.
  EXPECT_EQ(Held(), (Boxes{box, linked}));
  EXPECT_EQ(f_.TouchList(), (Boxes{box}));
}

TEST_F(TouchInputTest, ReleasesFindTheirBoxesExceptOverAPreventUpObject) {
  for (const bool blocked : {false, true}) {
    engine::testing::HeadlessEngine app;
    TouchFixture f(app);
    BoxBase* box = f.Box(1, -1, 4);
    app.TouchBegin(0, f.Screen(1));
    app.RunFrame();
    TouchFixture::Hold(box);
    // Pushed after the press has found its box, so that only the release is blocked. The box then
    // leaves the touch list without its end being handled.
    if (blocked) f.game->PushObjectPreventTouchUp(TouchFixture::Blocker({StageContent::kLaneX[1], kLineY}, {1, 1}));
    app.TouchEnd(0, f.Screen(1));
    app.RunFrame();
    EXPECT_EQ(TouchFixture::Plain(f.game->ended), blocked ? Boxes{} : (Boxes{box})) << blocked;
    EXPECT_TRUE(f.TouchList().empty()) << "no finger holds it: let go either way";
    app.RunFrame();
    EXPECT_TRUE(f.game->preventTouchUpObjects.empty()) << "a frame without touches empties the lists";
  }
}

TEST_F(TouchInputTest, APressOverAPreventDownObjectDoesNothingUntilEveryFingerIsUp) {
  BoxBase* box = f_.Box(1, 0);
  f_.Box(2, 4);
  engine::GameObject* button = TouchFixture::Blocker({StageContent::kLaneX[1], kLineY}, {1, 1});
  game().PushObjectPreventTouchDown(button);
  game().PushObjectPreventTouchDown(button);
  EXPECT_EQ(game().preventTouchDownObjects.size(), 1u) << "listed once";
  app_.TouchBegin(0, f_.Screen(1));
  app_.RunFrame();
  // The second frame turns the press into a hold, which must be ignored as well.
  app_.RunFrame();
  EXPECT_TRUE(Tried().empty());
  EXPECT_TRUE(Held().empty());
  EXPECT_TRUE(game().misses.empty());
  EXPECT_FLOAT_EQ(TargetY(1), 0) << "not even animated";
  EXPECT_EQ(game().preventTouchDownObjects.size(), 1u) << "kept while the finger is down";
  app_.TouchEnd(0, f_.Screen(1));
  app_.RunFrame();
  EXPECT_TRUE(game().preventTouchDownObjects.empty());
  // The button still covers the lane, but the release emptied the list, so the same spot now
  // reaches the box.
  Tap(0, f_.Screen(1));
  EXPECT_EQ(Tried(), (Boxes{box}));
  // The list is already empty here, so this removes an object that is no longer in it.
  game().RemoveObjectPreventTouchDown(button);
}

TEST_F(TouchInputTest, AHeldBoxWhoseObjectWasDestroyedIsSkipped) {
  BoxBase* box = f_.Box(1, -1, 4);
  app_.TouchBegin(0, f_.Screen(1));
  app_.RunFrame();
  ASSERT_EQ(f_.TouchList(), (Boxes{box}));
  // The finger is still down, so the touch list keeps a reference whose object is gone when the
  // release is handled.
  engine::DestroyImmediate(box->gameObject());
  app_.TouchEnd(0, f_.Screen(1));
  app_.RunFrame();
  app_.RunFrame();
  EXPECT_TRUE(f_.TouchList().empty());
  // An empty list alone would not show that the dead entry was dropped without an error being
  // logged.
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(TouchInputTest, BotPlayTakesNoTouches) {
  LevelController* level = gameplay_test::MakePlayState();
  level->isBotPlay = true;
  f_.Box(1, 0);
  Tap(0, f_.Screen(1));
  // With the player note in lane 1 on screen, this empty press would otherwise be a wrong tap.
  Tap(0, f_.Screen(3));
  EXPECT_TRUE(Tried().empty());
  EXPECT_TRUE(game().misses.empty());
}

TEST_F(TouchInputTest, GoingToTheBackgroundWhilePlayingPausesTheGame) {
  // Queued on the backend and delivered by the next frame. The probe only counts the pause, so the
  // state stays PLAYING.
  app_.backend().QueuePause(true);
  app_.RunFrame();
  EXPECT_EQ(game().pauses, 1);
}

// The mouse path: the primary button stands for finger 0.
class MouseInputTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app_;
  // The false makes the platform not mobile, which is what selects the mouse path.
  TouchFixture f_{app_, false};
  // Each change of the button gets a frame of its own, so a press and its release are never seen
  // together.
  void Button(bool down, engine::Vec2 at) {
    app_.world().Service<engine::InputSystem>().PushMouseButton(0, down, at, 0);
    app_.RunFrame();
  }
};

TEST_F(MouseInputTest, AClickTouchesAsAFingerWouldAndPunishesTheSameWay) {
  BoxBase* box = f_.Box(1, 0.4f);
  f_.Box(2, 4);
  Button(true, f_.Screen(1));
  EXPECT_EQ(TouchFixture::Plain(f_.game->tried), (Boxes{box}));
  EXPECT_EQ(f_.TouchList(), (Boxes{box}));
  Button(false, f_.Screen(1));
  // Lane 3 is empty while the note in lane 2 is still coming, so this click costs one miss in lane
  // 3.
  Button(true, f_.Screen(3));
  EXPECT_EQ(f_.game->misses, (Misses{{3, 1}}));
  Button(false, f_.Screen(3));
}

TEST_F(MouseInputTest, AHeldButtonHoldsALongBoxAndItsReleaseLetsGoOfEveryTouchedBox) {
  BoxBase* box = f_.Box(1, -1, 4);
  Button(true, f_.Screen(1));
  TouchFixture::Hold(box);
  app_.RunFrames(2);
  // One record from the click's frame, made before Hold was called, and two from the frames after
  // it.
  EXPECT_EQ(TouchFixture::Plain(f_.game->held), (Boxes{box, box, box})) << "from the frame of the click on";
  EXPECT_EQ(f_.TouchList(), (Boxes{box}));
  Button(false, f_.Screen(1));
  EXPECT_EQ(TouchFixture::Plain(f_.game->ended), (Boxes{box}));
  EXPECT_TRUE(f_.TouchList().empty());
}

TEST_F(MouseInputTest, AButtonOverAPreventDownObjectIsIgnoredUntilReleased) {
  f_.Box(1, 0);
  f_.game->PushObjectPreventTouchDown(TouchFixture::Blocker({StageContent::kLaneX[1], kLineY}, {1, 1}));
  Button(true, f_.Screen(1));
  // A second frame with the button down: the ignored click must not turn into a touch later.
  app_.RunFrame();
  EXPECT_TRUE(f_.game->tried.empty());
  Button(false, f_.Screen(1));
  // Emptied in the frame of the release itself, so the next click is free again.
  EXPECT_TRUE(f_.game->preventTouchDownObjects.empty());
}

}  // namespace
