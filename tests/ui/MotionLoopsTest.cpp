// Swings, turns and shakes that run by themselves, with RandomUtil seeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/MovingLoop.h"
#include "ui/MovingLopUI.h"
#include "ui/RotationLoop.h"
#include "ui/ShakeRandom.h"
#include "util/RandomUtil.h"

namespace {

TEST(MovingLoop, SwingsAboutWorldZeroWithinRangeAndKeepsYAndZ) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(7);
  auto* go = engine::GameObject::New("Platform");
  // The x of 10 is given up in the first frame, since the swing is centred on world zero and not
  // on the starting place; y and z must survive.
  go->transform()->set_position({10, 2, -1});
  auto* loop = go->AddComponent<MovingLoop>();
  // Each starts beyond the far end of the swing, so the first position replaces both.
  float lowest = 10, highest = -10;
  for (int f = 0; f < 240; ++f) {
    app.RunFrame();
    const engine::Vec3 p = go->transform()->position();
    ASSERT_LE(std::fabs(p.x), 3.0f + 1e-5f) << "frame " << f;
    ASSERT_EQ(p.y, 2);
    ASSERT_EQ(p.z, -1);
    const float t = engine::Time::time();
    // The position comes from the clock and is not added up frame by frame: 3 is the range, the
    // offset shifts the phase, and the sign of the speed sets the direction.
    EXPECT_NEAR(p.x, 3 * std::cos((t + loop->timeOffset) * loop->speed), 1e-4f);
    EXPECT_EQ(loop->targetPosition, p);
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
  }
  EXPECT_LT(lowest, -2.9f);  // a whole swing in 4 s at 2 rad/s
  EXPECT_GT(highest, 2.9f);
}

// Enabling may flip the sign of the speed but must not change its size, or repeated enabling would
// make the swing drift faster or slower. Twenty rounds still give only -2 and 2.
TEST(MovingLoop, EachEnableDrawsAPhaseAndASignButKeepsTheSpeed) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(11);
  auto* loop = engine::GameObject::New("Platform")->AddComponent<MovingLoop>();
  std::set<float> speeds, offsets;
  for (int i = 0; i < 20; ++i) {
    loop->set_enabled(false);
    loop->set_enabled(true);
    speeds.insert(loop->speed);
    offsets.insert(std::fabs(loop->timeOffset));
    EXPECT_LE(std::fabs(loop->timeOffset), 0.5f);  // r1 / |speed| with r1 in [0, 1]
  }
  EXPECT_EQ(speeds, (std::set<float>{-2.0f, 2.0f}));
  // Many different offsets show that the phase is drawn again at each enable and not just once.
  EXPECT_GT(offsets.size(), 10u);
}

TEST(MovingLoop, StaysPutWhileDisabledAndAZeroSpeedHasNoPhase) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(3);
  auto* go = engine::GameObject::New("Platform");
  auto* loop = go->AddComponent<MovingLoop>();
  app.RunFrames(10);
  loop->set_enabled(false);
  const engine::Vec3 held = go->transform()->position();
  app.RunFrames(30);
  EXPECT_EQ(go->transform()->position(), held);

  // The phase is a random number divided by the size of the speed, so 0 needs a case of its own.
  // With no phase the position is 3 * cos(0) = 3.
  loop->speed = 0;
  loop->set_enabled(true);
  EXPECT_EQ(loop->timeOffset, 0);
  app.RunFrame();
  EXPECT_FLOAT_EQ(go->transform()->position().x, 3);
}

TEST(MovingLopUI, SwingsTheAnchoredXAndKeepsTheAnchoredY) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(5);
  auto* go = engine::GameObject::NewUI("Cloud");
  // As with the world version, the starting x of 40 is not the centre: the swing runs from -50 to
  // 50, and only the y of 25 is kept.
  go->rectTransform()->set_anchoredPosition({40, 25});
  auto* loop = go->AddComponent<MovingLopUI>();
  loop->range = 50;
  for (int f = 0; f < 120; ++f) {
    app.RunFrame();
    const engine::Vec2 p = go->rectTransform()->anchoredPosition();
    ASSERT_LE(std::fabs(p.x), 50.0f + 1e-4f);
    ASSERT_EQ(p.y, 25);
    EXPECT_EQ(loop->targetPosition, (engine::Vec3{p.x, 25, 0}));
  }
  // An ordinary object has no RectTransform, so the component's reference stays empty and its
  // updates must pass over it.
  auto* plain = engine::GameObject::New("NotUI")->AddComponent<MovingLopUI>();
  app.RunFrames(2);  // nothing to move, nothing breaks
  EXPECT_FALSE(plain->rectTransform);
}

TEST(RotationLoop, TurnsAtConstantSpeedOneTurnPerLoop) {
  engine::testing::HeadlessEngine app;
  auto* go = engine::GameObject::New("Wheel");
  go->AddComponent<RotationLoop>();
  app.RunFrame();  // Start begins the turn
  // Brings the angle into the range from 0 up to 360, also when the engine reports it as negative:
  // -10 becomes 350.
  auto angle = [&] { return std::fmod(go->transform()->localEulerAngles().z + 360.0f, 360.0f); };
  // At 36 degrees a second a turn takes 10 s. Twelve seconds go past the join between two loops,
  // ending at 432 - 360 = 72 degrees.
  for (int second = 1; second <= 12; ++second) {
    app.RunFrames(60);
    EXPECT_NEAR(angle(), std::fmod(36.0f * second, 360.0f), 0.05f) << second << " s";
  }
}

TEST(ShakeRandom, RestsAFixedIntervalThenShakesAboutZForOneSecond) {
  engine::testing::HeadlessEngine app;  // 60 frames a second
  RandomUtil::Seed(21);
  // Two components draw from the same seeded sequence, so their different intervals show that each
  // draws its own.
  auto* a = engine::GameObject::New("A")->AddComponent<ShakeRandom>();
  auto* b = engine::GameObject::New("B")->AddComponent<ShakeRandom>();
  app.RunFrame();
  for (ShakeRandom* shake : {a, b}) {
    EXPECT_GE(shake->interval, 3.0f);
    EXPECT_LE(shake->interval, 6.0f);
  }
  EXPECT_NE(a->interval, b->interval);

  // Loop k of a's sequence rests over [k(I + 1), k(I + 1) + I) and shakes
  // over the next second (I = interval, counted from the sequence's start).
  engine::Transform* t = a->transform();
  const double start = engine::Time::timeAsDouble();
  // With an interval of 4 s a loop lasts 5 s, so 7 s after the start is loop 1 at 2 s, still at
  // rest.
  const double period = a->interval + 1.0;
  const double margin = 2.5 / 60;  // frames next to a boundary are not classed
  float strongest[2] = {0, 0};
  while (engine::Time::timeAsDouble() - start < 2 * period) {
    app.RunFrame();
    const double since = engine::Time::timeAsDouble() - start;
    // The last frame may land on or past the end of the second loop; the limit keeps the index
    // inside the two-element array.
    const int loop = std::min(1, static_cast<int>(since / period));
    const double local = since - loop * period;
    const engine::Vec3 e = t->localEulerAngles();
    ASSERT_EQ(e.x, 0);
    ASSERT_EQ(e.y, 0);
    ASSERT_LE(std::fabs(e.z), 70.0f);
    if (local > margin && local < a->interval - margin) {
      ASSERT_EQ(e.z, 0) << "resting at " << since << " s";
    } else if (local > a->interval + margin && local < period - margin) {
      // A shake passes through zero again and again, so single frames say little; the largest
      // angle of each loop is kept and checked at the end.
      strongest[loop] = std::max(strongest[loop], std::fabs(e.z));
    }
  }
  EXPECT_GT(strongest[0], 5.0f);
  EXPECT_GT(strongest[1], 5.0f);
}

TEST(ShakeRandom, DestroyingTheComponentStopsItsShakes) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(4);
  auto* go = engine::GameObject::New("Bell");
  auto* shake = go->AddComponent<ShakeRandom>();
  // Equal bounds leave the random draw one possible value, which makes the interval exactly 0.5 s.
  shake->minTime = shake->maxTime = 0.5f;
  app.RunFrame();
  EXPECT_EQ(shake->interval, 0.5f);
  // Made while the component exists, because the id is still needed to ask about its tweens after
  // the component is gone.
  const engine::TweenId id(shake);
  EXPECT_TRUE(engine::Tweens::IsTweeningId(id));
  engine::DestroyImmediate(shake);
  EXPECT_FALSE(engine::Tweens::IsTweeningId(id));
  // Two seconds would cover a rest of 0.5 s and a whole shake of 1 s, so a tween left running
  // would have had time to turn the object.
  app.RunFor(2);
  EXPECT_EQ(go->transform()->localEulerAngles(), (engine::Vec3{}));
}

}  // namespace
