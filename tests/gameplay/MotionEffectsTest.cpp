// The stage's motion effects: lane moves by their axis mask, rotations from
// a text with their logic trigger, parallax against the game's background,
// the smoothed follow and the random particle set.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StageEffectsFixture.h"
#include "TriggerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/MoveToLane.h"
#include "gameplay/ParallaxBackground.h"
#include "gameplay/RadomParticles.h"
#include "gameplay/SceneObjectAnimation.h"
#include "util/RandomUtil.h"

namespace {

using engine::LogLevel;
using engine::Vec3;
using engine::testing::HeadlessEngine;
using gameplay_test::SetUpBeforeWaking;

// Runs the stage's motion components through real frames of a headless engine and compares the
// transforms they leave with positions worked out by hand. Each test creates its engine before any
// object, then advances it by frames or seconds, since the movement happens while frames run.
// Components that need their settings at waking are built through SetUpBeforeWaking; the others
// are configured after they are added. Positions and angles are mostly compared with a tolerance,
// because they are sums of many small float steps.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The position is set before the caller adds a component through gameObject(), so that component
// finds the object already in place.
engine::Transform* At(const std::string& name, Vec3 position) {
  engine::Transform* transform = engine::GameObject::New(name)->transform();
  transform->set_position(position);
  return transform;
}

// --- MoveToLane --------------------------------------------------------------

constexpr Vec3 kStart{1, 2, 3};
// The goal differs from the start on x, y and z, so an axis that wrongly moves or wrongly stays
// shows up.
constexpr Vec3 kGoal{-4, 5, 6};

// The end takes each axis from the goal or the start, as the mask says.
struct MaskCase {
  Vec3 mask;
  Vec3 end;
};

// The mask is a switch, not a factor: in the last case 0.5 and 2 both bring their axis all the way
// to the goal.
TEST(MoveToLane, EachAxisAboveZeroInTheMaskMovesToTheTargetTheOthersStay) {
  const MaskCase cases[] = {
      {{1, 0, 0}, {kGoal.x, kStart.y, kStart.z}},   // the default: along x only
      {{0, -1, 1}, {kStart.x, kStart.y, kGoal.z}},  // 0 and below keep the axis
      {{0.5f, 2, 1}, kGoal},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mask.x << "," << c.mask.y << "," << c.mask.z);
    HeadlessEngine app;
    auto* mover = At("Marker", kStart)->gameObject()->AddComponent<MoveToLane>();
    // At 0.25 s the move is still under way at the first check, after 0.1 s, and finished at the
    // second, after 0.4 s.
    mover->timeMove = 0.25f;
    mover->isMoved = c.mask;
    mover->MoveToTarget(At("Target", kGoal));
    app.RunFor(0.1);
    EXPECT_NE(mover->transform()->position(), c.end) << "the move takes its time";
    app.RunFor(0.3);
    ExpectNear(mover->transform()->position(), c.end);
  }
}

TEST(MoveToLane, ALaneMoveGoesToTheGamesLaneAndABadLaneWarnsOnceAndStays) {
  HeadlessEngine app;
  gameplay_test::SetTimeGame running;
  auto* mover = At("Marker", kStart)->gameObject()->AddComponent<MoveToLane>();
  mover->timeMove = 0.1f;
  mover->MoveToLaneX(3);  // the game has no lanes yet
  app.RunFor(0.2);
  ExpectNear(mover->transform()->position(), kStart);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "MoveToLane"), 1);

  // The lanes stand at x = 0, 1.5, 3 and 4.5, all at y = -3, a height the marker must not take
  // over.
  for (int lane = 0; lane < 4; ++lane)
    running.game->defaulBoxPos[lane] = engine::Ref<engine::Transform>(At("Lane" + std::to_string(lane), {lane * 1.5f, -3, 0}));
  // One past the last lane and one below the first. The earlier call has used up the object's
  // warning, so the count stays at 1.
  mover->MoveToLaneX(4);
  mover->MoveToLaneX(-1);
  app.RunFor(0.2);
  ExpectNear(mover->transform()->position(), kStart);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "MoveToLane"), 1) << "one warning per object";

  // Having warned does not disable the component: lane 3 now gives x = 3 * 1.5 = 4.5, while y and
  // z keep their start.
  mover->MoveToLaneX(3);
  app.RunFor(0.2);
  ExpectNear(mover->transform()->position(), {4.5f, kStart.y, kStart.z});
}

TEST(MoveToLane, ALaneMoveOutsideAGameDoesNothing) {
  HeadlessEngine app;
  auto* mover = At("Marker", kStart)->gameObject()->AddComponent<MoveToLane>();
  // No running game is set up here. Unlike a bad lane inside a game, this case stays silent.
  mover->MoveToLaneX(0);
  app.RunFor(0.2);
  ExpectNear(mover->transform()->position(), kStart);
  EXPECT_EQ(app.logs().Count(LogLevel::Warning), 0);
}

// --- SceneObjectAnimation ----------------------------------------------------

struct SpinningProp {
  // The constructor body runs after the member initialisers below it, so fired already points at
  // its zero counter when the trigger is made from it.
  SpinningProp() {
    spin = engine::GameObject::New("Spinner")->AddComponent<SceneObjectAnimation>();
    spin->SetLogicTrigger(gameplay_test::CountingTrigger(fired));
  }
  // A full turn reads as 360 here and does not wrap to 0; the full-turn tests rely on that.
  float angle() const { return spin->transform()->eulerAngles().z; }
  std::shared_ptr<int> fired = std::make_shared<int>(0);
  SceneObjectAnimation* spin = nullptr;
};

TEST(SceneObjectAnimation, AFullTurnTakesItsTimeThenFiresTheTriggerOnce) {
  HeadlessEngine app;
  SpinningProp prop;
  // The text is angles, seconds and loops: 360 degrees about z in 1 s, once.
  prop.spin->RotateObject("0,0,360:1:1");
  app.RunFor(0.5);
  // The bounds are wide on purpose: they ask that the turn be under way, not how its speed is
  // spread over time.
  EXPECT_GT(prop.angle(), 10);
  EXPECT_LT(prop.angle(), 350);
  EXPECT_EQ(*prop.fired, 0);
  app.RunFor(0.6);
  EXPECT_NEAR(std::fmod(prop.angle(), 360.0f), 0, 1e-3);
  EXPECT_NEAR(prop.angle(), 360, 1e-3) << "all the way round, not the short way";
  EXPECT_EQ(*prop.fired, 1);
  app.RunFor(1);
  EXPECT_EQ(*prop.fired, 1);
}

TEST(SceneObjectAnimation, ASecondCallStopsTheTurnWhereItStandsAndStartsFromThere) {
  HeadlessEngine app;
  SpinningProp prop;
  prop.spin->RotateObject("0,0,360:1:1");
  app.RunFor(0.5);
  const float stoppedAt = prop.angle();
  // The angle in the text is where the turn ends, not an amount to add: the new turn runs from the
  // stopped angle to 360 and takes a full second again.
  prop.spin->RotateObject("0,0,360:1:1");
  app.RunFrame();
  EXPECT_NEAR(prop.angle(), stoppedAt, 10) << "no jump back to the start or on to the end";
  // By now more than 1.1 s have passed since the first call, so the first turn would have fired
  // had it survived, while the second is only about 0.6 s old.
  app.RunFor(0.6);
  EXPECT_EQ(*prop.fired, 0) << "the stopped turn never completed";
  app.RunFor(0.6);
  EXPECT_NEAR(prop.angle(), 360, 1e-3);
  EXPECT_EQ(*prop.fired, 1);
}

TEST(SceneObjectAnimation, ALoopingTurnFiresOncePerLoop) {
  HeadlessEngine app;
  SpinningProp prop;
  prop.spin->RotateObject("0,0,360:0.5:6");
  // At 0.5 s a loop, 1.1 s completes two loops. The next 2.1 s bring the total to 3.2 s, past the
  // sixth and last loop's end at 3 s.
  app.RunFor(1.1);
  EXPECT_EQ(*prop.fired, 2);
  app.RunFor(2.1);
  EXPECT_EQ(*prop.fired, 6);
}

TEST(SceneObjectAnimation, TwoTurnsByValueAddUp) {
  HeadlessEngine app;
  SpinningProp prop;
  prop.spin->RotateObjectByValue("0,0,90:0.5:1");
  app.RunFor(0.6);
  EXPECT_NEAR(prop.angle(), 90, 1e-3);
  // The value is added to the present angle, 90 + 90 = 180, where RotateObject with the same text
  // would stay at 90.
  prop.spin->RotateObjectByValue("0,0,90:0.5:1");
  app.RunFor(0.6);
  EXPECT_NEAR(prop.angle(), 180, 1e-3);
  EXPECT_EQ(*prop.fired, 2);
}

TEST(SceneObjectAnimation, WithoutATriggerATurnStillRuns) {
  HeadlessEngine app;
  auto* spin = engine::GameObject::New("Spinner")->AddComponent<SceneObjectAnimation>();
  spin->RotateObject("0,0,90:0.2:1");
  app.RunFor(0.3);
  EXPECT_NEAR(spin->transform()->eulerAngles().z, 90, 1e-3);
}

TEST(SceneObjectAnimation, ATextThatDoesNotReadWarnsOncePerObjectAndKeepsTheTurnGoing) {
  // Among these are a missing loop count, two angles in place of three, words where numbers
  // belong, and a loop count that is not whole.
  const std::string badTexts[] = {"0,0,90:1", "0,90:1:1", "0,0,x:1:1", "0,0,90:soon:1", "0,0,90:1:1.5", ""};
  for (const std::string& text : badTexts) {
    SCOPED_TRACE(text);
    // The warning is counted per object, so each text gets a fresh engine and a fresh prop.
    HeadlessEngine app;
    SpinningProp prop;
    prop.spin->RotateObject("0,0,90:0.5:1");
    app.RunFor(0.2);
    // Both calls get the bad text 0.2 s into a good 0.5 s turn. Neither may stop it, so it still
    // reaches 90 and fires, and the two failures share one warning.
    prop.spin->RotateObject(text);
    prop.spin->RotateObjectByValue(text);
    app.RunFor(0.4);
    EXPECT_NEAR(prop.angle(), 90, 1e-3);
    EXPECT_EQ(*prop.fired, 1);
    EXPECT_EQ(app.logs().Count(LogLevel::Warning, "SceneObjectAnimation"), 1);
  }
}

TEST(SceneObjectAnimation, ARotationTextReadsAnglesSecondsAndLoops) {
  // Blanks around a number are allowed, and a surplus fourth angle and fourth field are ignored,
  // whereas missing ones make the text unreadable.
  const auto rotation = SceneObjectAnimation::ReadRotation(" 1.5, -2 ,360,7:0.25:6:extra");
  ASSERT_TRUE(rotation);
  EXPECT_EQ(rotation->angles, (Vec3{1.5f, -2, 360}));
  EXPECT_FLOAT_EQ(rotation->seconds, 0.25f);
  EXPECT_EQ(rotation->loops, 6);
}

// --- ParallaxBackground --------------------------------------------------------

struct ParallaxStage {
  // The game's background and the layer's multiplier are in place before the layer wakes. The
  // layer's own position is set afterwards, and the expected positions count from that point.
  explicit ParallaxStage(float multiplier) {
    background = engine::GameObject::New("Background");
    running.game->background = engine::Ref<engine::GameObject>(background);
    layer = SetUpBeforeWaking<ParallaxBackground>("Layer", [multiplier](ParallaxBackground& p) { p.SetValue(multiplier); });
    layer->transform()->set_position({1, 1, 5});
  }
  gameplay_test::SetTimeGame running;
  engine::GameObject* background = nullptr;
  ParallaxBackground* layer = nullptr;
};

TEST(ParallaxBackground, TheLayerFollowsItsShareOfTheBackgroundsMovement) {
  for (float multiplier : {0.5f, 0.0f, 1.0f}) {
    SCOPED_TRACE(multiplier);
    HeadlessEngine app;
    ParallaxStage stage(multiplier);
    // These frames let the layer take note of where the background stands. A background it has not
    // seen yet moves nothing, so an earlier move would be lost.
    app.RunFrames(2);
    for (int step = 1; step <= 3; ++step) {
      // With a multiplier of 0.5, step 3 puts the background at (6, -12) and the layer at (1 + 3,
      // 1 - 6) = (4, -5). The background's z of 9 is not followed.
      stage.background->transform()->set_position({2.0f * step, -4.0f * step, 9});
      app.RunFrames(2);
      ExpectNear(stage.layer->transform()->position(), {1 + 2 * step * multiplier, 1 - 4 * step * multiplier, 5});
    }
  }
}

TEST(ParallaxBackground, ABackgroundMovingEveryFrameMovesTheLayerByItsShareEveryFrame) {
  // A camera focus glides the background a little each frame: the layer
  // follows each frame's step, none is lost.
  HeadlessEngine app;
  ParallaxStage stage(0.5f);
  app.RunFrames(2);
  for (int frame = 1; frame <= 9; ++frame) {
    stage.background->transform()->set_position({1.0f * frame, -2.0f * frame, 9});
    app.RunFrame();
    SCOPED_TRACE(frame);
    ExpectNear(stage.layer->transform()->position(), {1 + 0.5f * frame, 1 - 1.0f * frame, 5});
  }
  // Frames in which the background rests add nothing: the layer stays at 1 + 4.5 = 5.5 and 1 - 9 =
  // -8.
  app.RunFrames(3);
  ExpectNear(stage.layer->transform()->position(), {5.5f, -8, 5});
}

TEST(ParallaxBackground, ItAddsToWhatTheParentGives) {
  HeadlessEngine app;
  ParallaxStage stage(0.5f);
  engine::Transform* parent = At("Parent", {});
  stage.layer->transform()->SetParent(parent, true);
  app.RunFrames(2);
  // The parent gives 10 on y and the background 4 * 0.5 = 2 on x, so (1, 1) becomes (3, 11). A
  // layer that wrote a remembered world position would lose the parent's share.
  parent->set_position({0, 10, 0});
  stage.background->transform()->set_position({4, 0, 0});
  app.RunFrames(2);
  ExpectNear(stage.layer->transform()->position(), {3, 11, 5});
}

TEST(ParallaxBackground, ItFindsTheBackgroundAgainAfterLosingIt) {
  HeadlessEngine app;
  ParallaxStage stage(0.5f);
  app.RunFrames(2);
  engine::Destroy(stage.background);
  app.RunFrames(2);
  engine::GameObject* next = engine::GameObject::New("Background2");
  // Measured against the old background at the origin, this place would throw the layer 5 units
  // along x and y.
  next->transform()->set_position({10, 10, 0});
  stage.running.game->background = engine::Ref<engine::GameObject>(next);
  app.RunFrames(2);
  // A background found again brings no jump.
  ExpectNear(stage.layer->transform()->position(), {1, 1, 5});
  // From here movement counts again: 2 units at a share of 0.5 move the layer from 1 to 2.
  next->transform()->set_position({12, 10, 0});
  app.RunFrames(2);
  ExpectNear(stage.layer->transform()->position(), {2, 1, 5});
}

TEST(ParallaxBackground, OutsideAGameTheLayerStays) {
  HeadlessEngine app;
  auto* layer = At("Layer", {1, 1, 0})->gameObject()->AddComponent<ParallaxBackground>();
  layer->SetValue(1);
  app.RunFrames(3);
  ExpectNear(layer->transform()->position(), {1, 1, 0});
}

// --- CameraFollow ------------------------------------------------------------

TEST(CameraFollow, KeepsItsCreationOffsetAndCatchesUpWithAJumpingTargetGradually) {
  HeadlessEngine app;
  engine::Transform* hero = At("Hero", {0, 0, 0});
  auto* follow = SetUpBeforeWaking<CameraFollow>("Prop", [hero](CameraFollow& f) {
    // Position and target must be set before waking, because the offset is taken then: (1, 2, 0)
    // minus the target's origin.
    f.transform()->set_position({1, 2, 0});
    f.target = engine::Ref<engine::Transform>(hero);
  });
  EXPECT_EQ(follow->offset, (Vec3{1, 2, 0}));
  app.RunFrames(3);
  ExpectNear(follow->transform()->position(), {1, 2, 0});

  // The follower's goal becomes the target plus the offset, x = 11. For five frames it must come
  // closer without even reaching the target's own 10.
  hero->set_position({10, 0, 0});
  std::vector<float> xs;
  for (int frame = 0; frame < 5; ++frame) {
    app.RunFrame();
    xs.push_back(follow->transform()->position().x);
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    EXPECT_GT(xs[i], i ? xs[i - 1] : 1.0f);
    EXPECT_LT(xs[i], 10);
  }
  app.RunFor(4);
  // The tolerance is wider here because a smoothed follow closes in on its goal in ever smaller
  // steps.
  ExpectNear(follow->transform()->position(), {11, 2, 0}, 0.01f);
}

TEST(CameraFollow, WithoutATargetItWarnsOnceAndStays) {
  HeadlessEngine app;
  auto* follow = At("Prop", {1, 2, 0})->gameObject()->AddComponent<CameraFollow>();
  // Several frames are run so that a warning repeated per frame would be counted.
  app.RunFrames(5);
  ExpectNear(follow->transform()->position(), {1, 2, 0});
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "CameraFollow"), 1);
}

// --- RadomParticles ----------------------------------------------------------

std::vector<engine::Ref<engine::GameObject>> HiddenSets(int count) {
  std::vector<engine::Ref<engine::GameObject>> sets;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* set = engine::GameObject::New("Set" + std::to_string(i));
    // All sets start switched off, so any active one later was switched on by the component.
    set->SetActive(false);
    sets.emplace_back(set);
  }
  return sets;
}

TEST(RadomParticles, SwitchesOnExactlyOneSetAndWithOneAlwaysThatOne) {
  for (int count : {1, 3}) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      SCOPED_TRACE(testing::Message() << count << " sets, seed " << seed);
      HeadlessEngine app;
      // Fixed seeds make a failing choice repeatable.
      RandomUtil::Seed(seed);
      const auto sets = HiddenSets(count);
      // The list is filled before waking and the test runs no frame before counting, so the choice
      // has to be made as the component wakes.
      SetUpBeforeWaking<RadomParticles>("Particles", [&sets](RadomParticles& r) { r.gos = sets; });
      int active = 0;
      for (const auto& set : sets) active += set->activeSelf() ? 1 : 0;
      EXPECT_EQ(active, 1);
    }
  }
}

TEST(RadomParticles, AnEmptyListWarnsAndSwitchesNothing) {
  HeadlessEngine app;
  // The list stays empty, so there is no valid index to draw.
  engine::GameObject::New("Particles")->AddComponent<RadomParticles>();
  app.RunFrame();
  EXPECT_EQ(app.logs().Count(LogLevel::Warning, "RadomParticles"), 1);
}

}  // namespace
