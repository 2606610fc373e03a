// The critically damped approach: no overshoot, most of the way within the
// smoothing time, the speed limit, and a frame of no time.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kFrame = 1.0f / 60;

TEST(SmoothDamp, ApproachesWithoutOvershootAndArrivesWithinAFewSmoothingTimes) {
  float position = 0, velocity = 0, previous = 0;
  float atSmoothTime = 0;
  for (int frame = 1; frame <= 180; ++frame) {
    position = engine::SmoothDamp(position, 10, velocity, 0.5f, kNoLimit, kFrame);
    EXPECT_GE(position, previous) << "frame " << frame;
    EXPECT_LE(position, 10) << "frame " << frame;
    previous = position;
    if (frame == 30) atSmoothTime = position;
  }
  EXPECT_GT(atSmoothTime, 5);   // more than half way after one smoothing time
  EXPECT_LT(atSmoothTime, 10);  // but not there at once
  EXPECT_NEAR(position, 10, 0.01f);
}

TEST(SmoothDamp, TheSpeedLimitBoundsEachStep) {
  float velocity = 0;
  const float next = engine::SmoothDamp(0, 100, velocity, 0.1f, 5, 1);
  EXPECT_LE(next, 5 * 0.1f + 1e-4f);
}

TEST(SmoothDamp, AFrameOfNoTimeChangesNothing) {
  float velocity = 3;
  EXPECT_EQ(engine::SmoothDamp(1, 10, velocity, 0.5f, kNoLimit, 0), 1);
  EXPECT_EQ(velocity, 3);
}

TEST(SmoothDamp, EachAxisOfAVectorMovesOnItsOwn) {
  engine::Vec3 velocity;
  const engine::Vec3 next = engine::SmoothDamp({0, 5, 0}, {10, 5, -10}, velocity, 0.5f, kNoLimit, kFrame);
  EXPECT_GT(next.x, 0);
  EXPECT_EQ(next.y, 5);
  EXPECT_LT(next.z, 0);
  EXPECT_FLOAT_EQ(next.x, -next.z);
}

}  // namespace
