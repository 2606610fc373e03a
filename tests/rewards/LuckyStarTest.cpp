// The falling lucky star and its health-based spawn: the chance by health
// band, the fall speed, lane changes by beats and their sideways stop, the
// bottom limit, the landscape modes, a tap mid-change, the flight to the
// health bar and its pulse, the end of the window and a reused star.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "rewards/LuckyGameFixture.h"
#include "rewards/LuckyItemFixture.h"
#include "rewards/lucky/LuckyStarItem.h"
#include "rewards/lucky/LuckyStarItemController.h"

namespace {

using lucky_test::LuckyGame;
using lucky_test::LuckyItems;

// Drives the falling star from its spawn chance to its reuse, in a world with four lanes, a music
// clock, a camera and a health bar. Stars() adds a controller with a LuckyStarItem template, and
// Generate() hands out a star and runs its first frame. Tests then call Tick() themselves to stand
// for beats, run frames for motion, and take the star by a touch or OnActivate(). Mode settings go
// on the template before generation. Ending a star returns it to its controller, whose next
// generation hands out the same object.
class LuckyStarTest : public ::testing::Test {
 protected:
  ~LuckyStarTest() override { lucky_.Destroy(); }

  // A star controller whose template is a LuckyStarItem with `setUp` applied.
  LuckyStarItemController* Stars(int chance = 100, int max = -1) {
    auto* controller = lucky_.Add<LuckyStarItemController, LuckyStarItem>({.chance = chance, .max = max, .window = 5});
    // Percentages of full health that separate the bands: above 50, from 50 down to above 20, and
    // 20 or less.
    controller->percentHp1 = 50;
    controller->percentHp2 = 20;
    return controller;
  }
  static LuckyStarItem* Template(LuckyItemController& controller) {
    return static_cast<LuckyStarItem*>(controller.itemInfo.itemPrefab.get());
  }
  static LuckyStarItem* Last(LuckyItemController& controller) {
    return static_cast<LuckyStarItem*>(controller.listLuckyItems.back().get());
  }
  // The star comes back one frame into its fall, so tests that check its position must count that
  // step.
  LuckyStarItem* Generate(LuckyItemController& controller) {
    controller.GenerateItem();
    LuckyStarItem* star = Last(controller);
    app_.RunFrame();  // its first start: beats and fall speed
    return star;
  }

  engine::testing::HeadlessEngine app_;
  LuckyGame game_{app_};
  LuckyItems lucky_;
};

TEST_F(LuckyStarTest, TheChanceRisesAsHealthFalls) {
  LuckyStarItemController* stars = Stars();
  struct Case {
    float health;
    int chance;
  };
  game_.bar->MAX_HEALTH = 60;
  // Of 60, 48 is 80 percent and gives 2; 30 is exactly 50 percent and already in the middle band
  // with 5; 12 is exactly 20 percent and already in the lowest with 10.
  for (const Case c : {Case{48, 2}, Case{30, 5}, Case{18, 5}, Case{12, 10}, Case{3, 10}}) {
    game_.bar->currentHealth = c.health;
    EXPECT_EQ(stars->GetSpawnProbability(), c.chance) << "health " << c.health;
  }
  // With both limits at 50 the lower one wins, so 30 of 60 goes straight from the middle chance of
  // 5 to 10.
  stars->percentHp2 = 50;  // no middle band
  for (const Case c : {Case{48, 2}, Case{30, 10}, Case{18, 10}}) {
    game_.bar->currentHealth = c.health;
    EXPECT_EQ(stars->GetSpawnProbability(), c.chance) << "health " << c.health << " without a middle band";
  }
  game_.game->healthBar = {};
  EXPECT_EQ(stars->GetSpawnProbability(), 0) << "no health bar";
  // The bar is linked again so that the next 0 can only come from the missing game controller.
  game_.game->healthBar = engine::Ref<HealthBar>(game_.bar);
  engine::DestroyImmediate(game_.game->gameObject());
  EXPECT_EQ(stars->GetSpawnProbability(), 0) << "no game controller";
}

TEST_F(LuckyStarTest, WithCertainChanceEveryLossBringsAStarUntilTheLimit) {
  LuckyStarItemController* stars = Stars(100, 3);
  // This controller takes its chance from the health bands and not from the 100 passed to Stars(),
  // so all three are raised to make the draw certain at any health.
  stars->probability_hp1 = stars->probability_hp2 = stars->probability_hp3 = 100;
  // No star is ended in between, so the first three requests give three separate stars and the
  // last two meet the limit.
  for (int loss = 0; loss < 5; ++loss) lucky_.manager->GenerateLuckyItem(LuckyItemKind::LuckyStar);
  EXPECT_EQ(stars->numberItemGenerated, 3);
  EXPECT_EQ(stars->listLuckyItems.size(), 3u);
}

// The stars made ahead as their controller starts join the song's beat
// listeners then, hidden (a hidden star is not ticked), so a star first
// shown in play adds nothing to the list.
TEST_F(LuckyStarTest, StarsMadeAheadListenToTheBeatBeforeTheyAreShown) {
  LuckyStarItemController* stars = Stars(100, 3);
  app_.RunFrame();
  // A reference and not a copy, so that the size read after Generate() shows the list as it is
  // then.
  const std::vector<engine::Ref<engine::GameObject>>& listening = game_.clock->listTick;
  const engine::Transform* holder = stars->transform();
  ASSERT_EQ(holder->childCount(), 3);
  for (int i = 0; i < holder->childCount(); ++i) {
    const engine::Ref<engine::GameObject> star(holder->GetChild(i)->gameObject());
    EXPECT_FALSE(star->activeSelf());
    // Exactly once: a star listed twice would count each beat double and change lanes too early.
    EXPECT_EQ(std::count(listening.begin(), listening.end(), star), 1);
  }
  const size_t before = listening.size();
  Generate(*stars);
  EXPECT_EQ(listening.size(), before) << "shown, already listening";
}

TEST_F(LuckyStarTest, AStarFallsAtTwiceTheNoteSpeedAndEndsBelowTheBottom) {
  LuckyStarItemController* stars = Stars();
  LuckyStarItem* star = Generate(*stars);
  EXPECT_FLOAT_EQ(star->velocity.y, -10);
  // 10 - 10/60, about 9.83: the frame run in Generate() has already moved the star.
  EXPECT_FLOAT_EQ(star->transform()->position().y, 10 - 10.0f / 60) << "placed at defaultPosY, then one frame's fall";
  // The starting lane is drawn at random, so the expected x is looked up from the star's own lane.
  const float x = LuckyGame::kLaneX[static_cast<size_t>(star->currentLane)];
  EXPECT_FLOAT_EQ(star->transform()->position().x, x);

  // Stops the fall, so that the frame below tests the exact height set here and not one a step
  // lower.
  star->velocity = {0, 0, 0};
  star->transform()->set_position({x, -10, 0});
  app_.RunFrame();
  EXPECT_TRUE(star->IsStarted()) << "exactly -10 stays";
  star->transform()->set_position({x, -10.001f, 0});
  app_.RunFrame();
  EXPECT_FALSE(star->IsStarted());
  EXPECT_FALSE(star->gameObject()->activeSelf());
}

TEST_F(LuckyStarTest, LaneChangesCountBeatsAndReachANeighbour) {
  LuckyStarItemController* stars = Stars();
  struct Case {
    int every;
    int beats;
    int changes;
  };
  // With a change every 4 beats, 12 beats change at 4, 8 and 12, while 11 beats reach only 4 and
  // 8. A setting of 0 acts like 1 and changes on each beat.
  for (const Case c : {Case{4, 12, 3}, Case{4, 11, 2}, Case{1, 5, 5}, Case{0, 5, 5}}) {
    LuckyStarItem* star = Generate(*stars);
    star->numBpmChangeLane = c.every;
    int changes = 0;
    for (int beat = 0; beat < c.beats; ++beat) {
      const float before = star->targetPosX;
      const int lane = star->currentLane;
      star->Tick(120);
      if (star->currentLane != lane) {
        ++changes;
        EXPECT_EQ(std::abs(star->currentLane - lane), 1);
        EXPECT_NE(star->targetPosX, before);
      }
    }
    EXPECT_EQ(changes, c.changes) << "every " << c.every << ", " << c.beats << " beats";
    // Puts the star out of play, so the next case gets it again and also covers a reused star.
    star->End();
  }
  // From the edges one way only; from the middle both ways.
  LuckyStarItem* star = Generate(*stars);
  star->numBpmChangeLane = 1;
  std::set<int> fromOne, fromTwo;
  // The direction from a middle lane is random; 200 rounds make it practically certain that both
  // neighbours turn up.
  for (int i = 0; i < 200; ++i) {
    for (const int lane : {0, 1, 2, 3}) {
      // Only the lane number is set, not the position, as the choice of the next lane is all that
      // is checked here.
      star->currentLane = lane;
      star->Tick(120);
      if (lane == 0) {
        EXPECT_EQ(star->currentLane, 1);
      }
      if (lane == 3) {
        EXPECT_EQ(star->currentLane, 2);
      }
      if (lane == 1) fromOne.insert(star->currentLane);
      if (lane == 2) fromTwo.insert(star->currentLane);
    }
  }
  EXPECT_EQ(fromOne, (std::set<int>{0, 2}));
  EXPECT_EQ(fromTwo, (std::set<int>{1, 3}));
}

TEST_F(LuckyStarTest, TheSidewaysMoveStopsInTheFirstFrameAtOrPastTheTarget) {
  LuckyStarItemController* stars = Stars();
  LuckyStarItem* star = Generate(*stars);
  star->numBpmChangeLane = 1;
  // The edge lanes have a single neighbour, so the direction of the move is known in advance.
  for (const int lane : {0, 3}) {
    // A height of 5 leaves room for the move: in the half second or so it takes, the star falls
    // some 5.5 units and stays well above the limit of -10.
    star->transform()->set_position({LuckyGame::kLaneX[static_cast<size_t>(lane)], 5, 0});
    star->currentLane = lane;
    // Set again on each pass, because the line after the tick raises it to 1000.
    star->numBpmChangeLane = 1;
    star->Tick(120);  // 0 -> 1 moving right, 3 -> 2 moving left
    star->numBpmChangeLane = 1000;  // the clock's own beats change nothing meanwhile
    const bool right = lane == 0;
    EXPECT_FLOAT_EQ(star->velocity.x, right ? 3 : -3);
    int frames = 0;
    // The lanes are 1.6 apart, which at speed 3 takes about 32 frames; the bound of 100 keeps a
    // star that never stops from hanging the test.
    while (star->velocity.x != 0 && frames < 100) {
      app_.RunFrame();
      ++frames;
      const float x = star->transform()->position().x;
      if (star->velocity.x != 0) {
        EXPECT_TRUE(right ? x < star->targetPosX : x >= star->targetPosX);
      }
    }
    const float x = star->transform()->position().x;
    // The two directions treat an exact hit differently: moving right stops at the target, moving
    // left only once past it.
    EXPECT_TRUE(right ? x >= star->targetPosX : x < star->targetPosX) << "stopped where that frame left it";
    // The star is not snapped to the lane, so it may overshoot by up to one frame's travel, 3/60
    // or 0.05.
    EXPECT_LT(std::fabs(x - star->targetPosX), 3.0f / 60 + 1e-4f);
  }
}

TEST_F(LuckyStarTest, TheLandscapeModesNeverMoveSideways) {
  for (const GameMode mode : {GameMode::FreePlayLandscape, GameMode::FreePlayNoteUpLandscape}) {
    LuckyStarItemController* stars = Stars();
    Template(*stars)->gameMode = mode;
    // A change on each beat would give five of them in the loop below, so an unchanged lane shows
    // that the mode prevents it.
    Template(*stars)->numBpmChangeLane = 1;
    LuckyStarItem* star = Generate(*stars);
    const int lane = star->currentLane;
    for (int beat = 0; beat < 5; ++beat) star->Tick(120);
    EXPECT_EQ(star->currentLane, lane);
    EXPECT_FLOAT_EQ(star->velocity.x, 0);
    star->End();
  }
}

TEST_F(LuckyStarTest, ATapMidChangeFliesToTheBarAndPulsesUntilTheWindowEnds) {
  struct Case {
    GameMode mode;
    float dx, dy;
  };
  // Challenge sets the star 0.8 lower than the other two modes here, whereas the boost item stays
  // level with the bar in that mode.
  for (const Case c : {Case{GameMode::FreePlay, 0.5f, 0}, Case{GameMode::FreePlayLandscape, 1.5f, 0},
                       Case{GameMode::Challenge, 0.5f, -0.8f}}) {
    LuckyStarItemController* stars = Stars();
    Template(*stars)->gameMode = c.mode;
    Template(*stars)->numBpmChangeLane = 1;
    LuckyStarItem* star = Generate(*stars);
    // Landscape stars never move sideways, so there is no lane change to interrupt in that case.
    if (c.mode != GameMode::FreePlayLandscape) {
      star->Tick(120);
      ASSERT_NE(star->velocity.x, 0);
    }
    ASSERT_TRUE(lucky_.manager->HandleTouch(star->transform()->position(), false));
    const int lane = star->currentLane;
    star->Tick(120);
    EXPECT_EQ(star->currentLane, lane) << "no beats once taken";
    // Covers the flight to the bar, with one more frame below so that the star has surely arrived
    // before its place is read.
    app_.RunFor(0.5);
    app_.RunFrame();
    const engine::Vec3 w = game_.Anchor();
    const engine::Vec3 at = star->transform()->position();
    EXPECT_NEAR(at.x, w.x + c.dx, 1e-3f);
    EXPECT_NEAR(at.y, w.y + c.dy, 1e-3f);
    EXPECT_NEAR(at.z, 110, 1e-3f);
    // The pulse: between 0.5 and 0.7, back at 0.5 every 0.4 s.
    float largest = 0;
    // 24 frames are 0.4 s, one full pulse, so the largest scale must come close to 0.7.
    for (int frame = 0; frame < 24; ++frame) {
      app_.RunFrame();
      const float scale = star->transform()->localScale().x;
      EXPECT_GE(scale, 0.5f - 1e-3f);
      EXPECT_LE(scale, 0.7f + 1e-3f);
      largest = std::max(largest, scale);
    }
    EXPECT_GT(largest, 0.65f);
    // Brings the time since the tap to about 5.9 s, past the 5 s window.
    app_.RunFor(5);
    EXPECT_FALSE(star->gameObject()->activeSelf()) << "hidden at the window's end";
    // KillById() returns how many tweens it stopped; 0 means that ending the star had already
    // removed them, so none can move it once it is reused.
    EXPECT_EQ(engine::Tweens::KillById(engine::TweenId(static_cast<const engine::Object*>(star))), 0)
        << "its tweens are gone";
    // Reused: the template's scale, no sideways motion.
    stars->GenerateItem();
    // The same object must come back, or the two checks below would only describe a fresh copy.
    ASSERT_EQ(Last(*stars), star);
    // The pulse left the scale between 0.5 and 0.7, and the tap may have come in mid-change, so
    // both scale and sideways speed have to be reset on reuse.
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(star->velocity.x, 0);
    star->End();
  }
}

TEST_F(LuckyStarTest, WithoutACameraAGeneratedStarEndsAtOnce) {
  LuckyStarItemController* stars = Stars();
  // Destroyed before the star is generated, since the camera is needed at that moment.
  engine::DestroyImmediate(game_.camera->gameObject());
  stars->GenerateItem();
  EXPECT_FALSE(Last(*stars)->IsStarted());
  EXPECT_TRUE(app_.logs().Contains("Lucky item LuckyStar: no game controller or camera"));
}

TEST_F(LuckyStarTest, TakenWithoutAHealthBarTheStarPulsesWhereItWas) {
  LuckyStarItemController* stars = Stars();
  LuckyStarItem* star = Generate(*stars);
  // Unlinked only after the star is in play, so it is the flight that finds no bar.
  game_.game->healthBar = {};
  const engine::Vec3 before = star->transform()->position();
  star->OnActivate();
  // At its fall speed of 10 the star would drop 3 units in this time, so an unchanged y shows that
  // taking it also stops the fall.
  app_.RunFor(0.3);
  EXPECT_FLOAT_EQ(star->transform()->position().x, before.x);
  EXPECT_FLOAT_EQ(star->transform()->position().y, before.y);
  EXPECT_TRUE(star->IsActivating());
}

}  // namespace
