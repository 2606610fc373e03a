/*
 * Checks shakes, punches and rotations on a single transform, and the easing functions on their
 * own. Shakes and punches are judged by their bounds and by returning exactly to the start, since
 * their path in between is not fixed by the tests. Rotations are judged by the z angle at half
 * time and at the end. The easing test needs no world and compares plain function values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestSupport.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
using engine::Transform;
using engine::Vec3;

class ShakeAndRotate : public ::testing::Test, protected tween_test::Frames {
 protected:
  // Base classes are built before members, so the world of Frames already exists when this object
  // is created.
  Transform* t = GameObject::New("t")->transform();
};

TEST_F(ShakeAndRotate, ShakeStaysWithinItsStrengthAndEndsAtTheStart) {
  const Vec3 start{1, 2, 3};
  t->set_localPosition(start);
  float maxX = 0, maxY = 0;
  bool moved = false;
  // The strength is given per axis; the zero for z has to keep that axis exactly still in every
  // update.
  engine::DoShakePosition(t, 1, Vec3{0.5f, 0.25f, 0}, 10, 90, true).OnUpdate([&] {
    Vec3 d = t->localPosition() - start;
    maxX = std::max(maxX, std::fabs(d.x));
    maxY = std::max(maxY, std::fabs(d.y));
    moved = moved || d.Length() > 0.01f;
    EXPECT_EQ(d.z, 0.0f);
  });
  Wait(1.2);
  EXPECT_TRUE(moved);
  // The margin covers float rounding only; the swing itself may not exceed the strength.
  EXPECT_LE(maxX, 0.5f + 1e-4f);
  EXPECT_LE(maxY, 0.25f + 1e-4f);
  EXPECT_EQ(t->localPosition(), start);
}

TEST_F(ShakeAndRotate, RotationShakeOnOneAxisAndKilledShakeWithCompletionRestores) {
  t->set_localEulerAngles({0, 0, 15});
  auto shake = engine::DoShakeRotation(t, 1, Vec3{0, 0, 70}, 10, 90, true);
  Wait(0.3);
  EXPECT_EQ(t->localEulerAngles().x, 0.0f);
  EXPECT_NE(t->localEulerAngles().z, 15.0f);
  // A shake ends where it began, so killing it with completion at 0.3 s puts the 15 degrees back
  // and does not leave it tilted.
  shake.Kill(true);
  EXPECT_EQ(t->localEulerAngles(), (Vec3{0, 0, 15}));
}

TEST_F(ShakeAndRotate, ShakesRepeatExactlyInAFreshWorld) {
  auto sample = [] {
    // Each sample runs in a world of its own. Equal results mean that whatever varies the shake
    // starts over with the world and does not carry on from the previous one.
    tween_test::Frames f;
    Transform* x = GameObject::New("x")->transform();
    engine::DoShakePosition(x, 1, 1.0f);
    f.Wait(0.3);
    return x->localPosition();
  };
  EXPECT_EQ(sample(), sample());
}

TEST_F(ShakeAndRotate, PunchScaleKicksOutAndSettlesBack) {
  float peak = 1;
  engine::DoPunchScale(t, Vec3{0.5f, 0.5f, 0}, 0.5f).OnUpdate([&] { peak = std::max(peak, t->localScale().x); });
  Wait(0.6);
  // The punch adds up to 0.5 to a scale of 1, so a peak over 1.2 shows a clear kick without fixing
  // its exact height.
  EXPECT_GT(peak, 1.2f);
  EXPECT_EQ(t->localScale(), Vec3::One());
}

TEST_F(ShakeAndRotate, RotateModesTable) {
  struct Case {
    RotateMode mode;
    float from, to;
    float halfway;  // z at half time with a linear ease
    float end;
  };
  // Angles are compared unwrapped: the short way from 350 to 10 ends at 370, and from 10 to 350 at
  // -10. LocalAxisAdd treats the value as an amount to add, so 30 and 90 give 75 half way and 120
  // at the end.
  const Case cases[] = {
      {RotateMode::Fast, 350, 10, 360, 370},            // short way: +20
      {RotateMode::Fast, 10, 350, 0, -10},              // short way: -20
      {RotateMode::FastBeyond360, 0, 360, 180, 360},    // all the way round
      {RotateMode::FastBeyond360, 10, 350, 180, 350},
      {RotateMode::LocalAxisAdd, 30, 90, 75, 120},      // adds
  };
  // The transform is reused, so every case waits 1.1 s in total to let its 1 s tween end before
  // the next one sets the angle.
  for (const Case& c : cases) {
    t->set_localEulerAngles({0, 0, c.from});
    engine::DoLocalRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(t->localEulerAngles().z, c.halfway, 0.05f) << c.from << " -> " << c.to;
    Wait(0.6);
    EXPECT_NEAR(t->localEulerAngles().z, c.end, 1e-3f) << c.from << " -> " << c.to;
  }
}

TEST_F(ShakeAndRotate, EndlessRestartRotationTurnsAtConstantSpeed) {
  // 360 degrees in 10 s is 36 per second, or 90 after 2.5 s. At 12.5 s the second loop is again
  // 2.5 s old and the angle is the same.
  engine::DoLocalRotate(t, {0, 0, 360}, 10, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(10000);
  Wait(2.5);
  EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 0.1f);
  Wait(10);
  EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 0.1f);
}

TEST(Ease, EndpointsAreExactAndCurvesHaveTheirShape) {
  // Walks the enum by number, which relies on the values from Linear to InOutBounce having no
  // gaps; an ease placed outside that range would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_EQ(engine::EaseValue(ease, 0), 0.0f) << engine::EaseName(ease);
    EXPECT_EQ(engine::EaseValue(ease, 1), 1.0f) << engine::EaseName(ease);
    EXPECT_EQ(engine::ParseEase(engine::EaseName(ease)), ease);
  }
  struct Case {
    Ease ease;
    float t, expected;
  };
  // An Out curve mirrors its In curve: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. InOutQuad at 0.25
  // is 2 * 0.25 * 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-5f) << engine::EaseName(c.ease);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_EQ(engine::ParseEase("outquad"), Ease::OutQuad);
  // An unknown name yields the fallback that the caller passes.
  EXPECT_EQ(engine::ParseEase("wobbly", Ease::Linear), Ease::Linear);
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
