// The geometry of touches: the strict and loose hit tests, the hit-area
// scale, the order of the boxes one touch reaches, the lanes and the line
// tests, on boxes placed by hand around the hit line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TouchFixture.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/StageContent.h"

namespace {

using gameplay_test::kLineY;
using gameplay_test::TouchFixture;

// Places boxes by hand around the hit line and asks the controller which of them a touch reaches.
// The single-box tests come first: a strict and a wider loose range, which boxes are open to a
// touch, and how speed stretches the ranges. The search built on them follows, with its order and
// its different rules for presses, holds and releases. The rest covers choosing a lane, blocking
// objects and where boxes lie against the lines. Distances are world units, positive above the hit
// line, so an early box has a positive offset.
class HitAreaTest : public ::testing::Test {
 protected:
  // Declared before f_, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  engine::testing::HeadlessEngine app_;
  TouchFixture f_{app_};
  // The test point of a touch at `dx` beside lane 1.
  static engine::Vec3 At(float dx) { return {StageContent::kLaneX[1] + dx, kLineY, 0}; }
};

TEST_F(HitAreaTest, StrictAndLooseTestsReachTheirRanges) {
  struct Case {
    const char* name;
    float aboveLine;
    float dx;
    float size;
    bool strict;
    bool loose;
  };
  // Each pair of cases encloses a limit. The strict test ends between 0.75 and 0.85 either way;
  // the loose one reaches about 1.5 early but 2.3 late. For a long box the length still above the
  // line counts: 4 - 3.15 = 0.85 is enough, 4 - 3.25 = 0.75 is not, even in the loose test.
  const Case cases[] = {
      {"on the line", 0, 0, 1.6f, true, true},
      {"0.75 early", 0.75f, 0, 1.6f, true, true},
      {"0.75 late", -0.75f, 0, 1.6f, true, true},
      {"0.85 early", 0.85f, 0, 1.6f, false, true},
      {"1.45 early", 1.45f, 0, 1.6f, false, true},
      {"1.55 early", 1.55f, 0, 1.6f, false, false},
      {"2.25 late", -2.25f, 0, 1.6f, false, true},
      {"2.35 late", -2.35f, 0, 1.6f, false, false},
      {"SIZE_X beside", 0, 0.79f, 1.6f, true, true},
      {"0.82 beside", 0, 0.82f, 1.6f, false, true},
      {"1.07 beside", 0, -1.07f, 1.6f, false, true},
      {"1.12 beside", 0, -1.12f, 1.6f, false, false},
      {"long, 0.85 left before the line", -3.15f, 0, 4, true, true},
      {"long, 0.75 left: never late in the loose test", -3.25f, 0, 4, false, false},
  };
  for (const Case& c : cases) {
    BoxBase* box = f_.Box(1, c.aboveLine, c.size);
    // Only the cases of length 4 pass this threshold and are tested as long boxes.
    const bool isLong = c.size >= 2.8f;
    EXPECT_EQ(f_.game->IsTouchOnBox(At(c.dx), box, isLong, false), c.strict) << c.name;
    EXPECT_EQ(f_.game->IsTouchNearBox(At(c.dx), box, isLong, false), c.loose) << c.name;
    // Goes back to its pool, so that each case has only its own box in play.
    box->pool->PutBack(engine::Ref<engine::GameObject>(box->gameObject()), false);
  }
}

// The last two arguments say whether the box belongs to a long pool and whether touched boxes are
// wanted. A touched box needs both to be true; an opponent's box is refused even when touched ones
// are wanted.
TEST_F(HitAreaTest, OpponentAndTouchedBoxesAreReachedOnlyAsHeldLongBoxes) {
  BoxBase* opponent = f_.Box(1, 0);
  opponent->isOpponent = true;
  EXPECT_FALSE(f_.game->IsTouchOnBox(At(0), opponent, false, true));
  EXPECT_FALSE(f_.game->IsTouchNearBox(At(0), opponent, false, false));

  BoxBase* shortTouched = f_.Box(1, 0);
  shortTouched->isTouched = true;
  EXPECT_FALSE(f_.game->IsTouchOnBox(At(0), shortTouched, false, true));

  // Starts 1 below the line with length 4, so the line crosses it and position cannot be the
  // reason for a refusal below.
  BoxBase* held = f_.Box(1, -1, 4);
  TouchFixture::Hold(held);
  EXPECT_TRUE(f_.game->IsTouchOnBox(At(0), held, true, true)) << "a hold finds it";
  EXPECT_FALSE(f_.game->IsTouchOnBox(At(0), held, true, false)) << "a press does not";
  EXPECT_FALSE(f_.game->IsTouchOnBox(At(0), held, false, true)) << "outside a long pool it counts as touched";
}

TEST_F(HitAreaTest, HitAreaScaleFollowsTheSpeedUpToTwo) {
  // The scale is the speed divided by 6.25 and capped at 2: 3.125 gives 0.5, while 18.75 would
  // give 3 and is cut to 2.
  const std::pair<float, float> cases[] = {{3.125f, 0.5f}, {6.25f, 1}, {12.5f, 2}, {18.75f, 2}};
  for (const auto& [speed, scale] : cases) {
    f_.game->boxSpeed = speed;
    EXPECT_FLOAT_EQ(f_.game->GetHitAreaScale(), scale) << speed;
  }
  f_.game->boxSpeed = 18.75f;  // three times the base: the loose range stops at 2 x 1.5
  BoxBase* box = f_.Box(1, 2.95f);
  EXPECT_TRUE(f_.game->IsTouchNearBox(At(0), box, false, false));
  // Without the cap the range would be 3 x 1.5 = 4.5 and this box at 3.05 would still be hit.
  box->transform()->set_localPosition({StageContent::kLaneX[1], kLineY + 3.05f, 0});
  EXPECT_FALSE(f_.game->IsTouchNearBox(At(0), box, false, false));
}

TEST_F(HitAreaTest, CandidatesComeByPriorityThenFromBelow) {
  BoxBase* upper = f_.Box(1, 0.3f);
  BoxBase* lower = f_.Box(1, -0.3f);
  BoxBase* otherLane = f_.Box(2, 0);
  using Boxes = std::vector<BoxBase*>;
  // With equal priorities the lower box comes first, as it has fallen furthest: -0.3 before 0.3.
  EXPECT_EQ(TouchFixture::Plain(f_.game->GetBoxesNearPerfectArea(At(0), false, false)), (Boxes{lower, upper}));
  // A higher priority outranks position, so the upper box now leads.
  upper->priorityCheckTouch = 5;
  EXPECT_EQ(TouchFixture::Plain(f_.game->GetBoxesNearPerfectArea(At(0), false, false)), (Boxes{upper, lower}));
  // 1.6 beside lane 1 is past even the loose sideways reach of about 1.1, so both of its boxes
  // drop out and only lane 2's is left.
  EXPECT_EQ(TouchFixture::Plain(f_.game->GetBoxesNearPerfectArea(At(1.6f), false, false)), (Boxes{otherLane}));
}

TEST_F(HitAreaTest, TheLoosePassServesOnlyPressesOfBoxesNotMarkedExact) {
  BoxBase* early = f_.Box(1, 1.2f);  // beyond the strict range, inside the loose one
  using Boxes = std::vector<BoxBase*>;
  EXPECT_EQ(TouchFixture::Plain(f_.game->GetBoxesNearPerfectArea(At(0), false, false)), (Boxes{early}));
  // Not a hold, but touched boxes included: that is a release, and it gets no loose pass.
  EXPECT_TRUE(f_.game->GetBoxesNearPerfectArea(At(0), false, true).empty()) << "a release";
  // The same press at the same place now finds nothing, because this mark takes the box out of the
  // loose pass.
  early->isMustTouchExactly = true;
  EXPECT_TRUE(f_.game->GetBoxesNearPerfectArea(At(0), false, false).empty());

  BoxBase* held = f_.Box(2, -1, 4);
  TouchFixture::Hold(held);
  // 1.0 beside the lane lies between the strict reach of about 0.8 and the loose one of about 1.1,
  // so only a loose pass could find the box.
  const engine::Vec3 beside{StageContent::kLaneX[2] + 1.0f, kLineY, 0};
  EXPECT_TRUE(f_.game->GetBoxesNearPerfectArea(beside, true, true).empty()) << "a hold is strict";
}

TEST_F(HitAreaTest, HoldsSearchOnlyLongPools) {
  BoxBase* shortHeld = f_.Box(1, 0);
  BoxBase* taggedShort = f_.Box(1, 0, 1.6f, "flash");
  BoxBase* taggedLong = f_.Box(1, -1, 4, "flash");
  BoxBase* defaultLong = f_.Box(1, -1.5f, 4);
  // All four are held, so the short ones can be left out only because of their pool.
  for (BoxBase* box : {shortHeld, taggedShort, taggedLong, defaultLong}) TouchFixture::Hold(box);
  using Boxes = std::vector<BoxBase*>;
  // Tagged long pools are searched along with the default one, and the results are merged from
  // below: -1.5 before -1.
  EXPECT_EQ(TouchFixture::Plain(f_.game->GetBoxesNearPerfectArea(At(0), true, true)), (Boxes{defaultLong, taggedLong}));
}

TEST_F(HitAreaTest, HalfWayBetweenTwoLanesGivesTheLowerLane) {
  // Lanes at whole numbers, so that each half-way x is exact.
  const float laneX[] = {-3, -1, 1, 3};
  for (int lane = 0; lane < 4; ++lane) f_.game->defaulBoxPos[lane]->set_position({laneX[lane], 5.9f, 0});
  // The nearest lane wins at any distance, so -9 still gives lane 0. A tie goes to the lower lane:
  // -2 is half way between -3 and -1 and gives 0, and -1.9 already gives 1.
  const std::pair<float, int> cases[] = {{-9, 0}, {-2, 0}, {-1.9f, 1}, {0, 1}, {0.1f, 2}, {2, 2}, {2.1f, 3}};
  for (const auto& [x, lane] : cases) EXPECT_EQ(f_.game->GetLanePress(x, false), lane) << x;
  f_.game->defaulBoxPos = {};
  // Callers must check for -1 before using the result as an index.
  EXPECT_EQ(f_.game->GetLanePress(0, false), -1) << "no lanes";
}

TEST_F(HitAreaTest, PointsOverObjectsAreStrictlyInsideTheirColliders) {
  // Centred on (1, 1) and 2 wide and high, so it covers 0 to 2 on both axes. The edges are
  // outside: x 1.99 is over it, x 2 is not.
  engine::GameObject* blocker = TouchFixture::Blocker({1, 1}, {2, 2});
  const std::vector<engine::Ref<engine::GameObject>> list{engine::Ref<engine::GameObject>(blocker)};
  const std::pair<engine::Vec3, bool> cases[] = {
      {{1, 1, 0}, true}, {{1.99f, 0.01f, 0}, true}, {{2, 1, 0}, false}, {{1, 0, 0}, false}, {{3, 1, 0}, false}};
  for (const auto& [point, over] : cases) EXPECT_EQ(f_.game->IsPointOverObjects(list, point), over) << point.x;
  EXPECT_FALSE(f_.game->IsPointOverObjects({}, {1, 1, 0}));
  EXPECT_FALSE(f_.game->IsPointOverObjects({engine::Ref<engine::GameObject>(engine::GameObject::New("Bare"))}, {0, 0, 0}))
      << "an object without a collider blocks nothing";
}

// The four tests answer separately and overlap. At 2.25 late a box no longer touches the line, yet
// it has not passed, which agrees with the loose late reach of about 2.3: a box that a press can
// still reach is not counted as passed.
TEST_F(HitAreaTest, LineTestsPlaceABoxAgainstTheHitLineAndTheScreenLines) {
  struct Case {
    const char* name;
    float aboveLine;
    bool touchLine, overLine, passed, exitedBottom;
  };
  // Margin 0.5 for IsBoxOverLine; the bottom line lies 3.6 below the hit line.
  const Case cases[] = {
      {"on the line", 0, true, false, false, false},
      {"1.45 early", 1.45f, true, false, false, false},
      {"1.6 early", 1.6f, false, false, false, false},
      {"0.55 late", -0.55f, true, true, false, false},
      {"2.25 late, still reachable", -2.25f, false, true, false, false},
      {"2.35 late, passed", -2.35f, false, true, true, false},
      {"whole box below the bottom line", -4.7f, false, true, true, true},
  };
  for (const Case& c : cases) {
    BoxBase* box = f_.Box(1, c.aboveLine);
    EXPECT_EQ(f_.game->IsBoxTouchLine(box), c.touchLine) << c.name;
    EXPECT_EQ(f_.game->IsBoxOverLine(box, 0.5f), c.overLine) << c.name;
    EXPECT_EQ(f_.game->IsBoxPassTouchArea(box), c.passed) << c.name;
    EXPECT_EQ(f_.game->isTriggerExitBottom1(box), c.exitedBottom) << c.name;
    box->pool->PutBack(engine::Ref<engine::GameObject>(box->gameObject()), false);
  }
}

TEST_F(HitAreaTest, APlayerNoteOnScreenLiesBetweenTheScreenLines) {
  EXPECT_FALSE(f_.game->HasPlayerNoteOnScreen());
  BoxBase* rival = f_.Box(0, 2);
  rival->isOpponent = true;
  EXPECT_FALSE(f_.game->HasPlayerNoteOnScreen()) << "the opponent's notes do not count";
  BoxBase* above = f_.Box(1, 9.5f);  // y 6.6, over the top line
  EXPECT_FALSE(f_.game->HasPlayerNoteOnScreen());
  // Moved under the top line, the same box now counts; at y 6.6 it was still waiting above the
  // screen.
  above->transform()->set_localPosition({StageContent::kLaneX[1], 5.9f, 0});
  above->isTouched = true;
  EXPECT_TRUE(f_.game->HasPlayerNoteOnScreen()) << "touched boxes count too";
}

TEST_F(HitAreaTest, APassedUntouchedLongBoxIsNamedInTheLog) {
  EXPECT_FALSE(f_.game->HasPassedUntouchedBox({}));
  // 3 below the line is past the touch area, so only the touched mark keeps this box from being
  // reported.
  BoxBase* touched = f_.Box(1, -3);
  touched->isTouched = true;
  EXPECT_FALSE(f_.game->HasPassedUntouchedBox({})) << "a touched box is not missed";
  // Even the far end has gone by: -6 + 4 leaves it 2 below the line.
  BoxBase* passedLong = f_.Box(2, -6, 4);
  EXPECT_TRUE(f_.game->HasPassedUntouchedBox({}));
  // The touched box is still in play, yet the log names the missed one, and exactly once.
  EXPECT_EQ(app_.logs().Count(engine::LogLevel::Info, "have box miss press " + passedLong->gameObject()->name()), 1);
}

}  // namespace
