/*
 * Picks a random phase and direction, then turns a time into an offset between the range ends.
 */
#include "ui/Swing.h"

#include <cmath>
#include <random>

#include "engine/core/Math.h"
#include "util/RandomUtil.h"

void Swing::Redraw(float& speed, float& timeOffset) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float r1 = unit(RandomUtil::Generator());
  // Uses the speed before the sign draw below: r1 0.5 at speed 2 gives 0.25.
  timeOffset = speed != 0 ? r1 / speed : 0.0f;
  const float r2 = unit(RandomUtil::Generator());
  speed *= r2 > 0.5f ? 1.0f : -1.0f;
}

float Swing::OffsetAt(float time, float range, float speed, float timeOffset) {
  return engine::Lerp(-range, range, (std::cos((time + timeOffset) * speed) + 1.0f) * 0.5f);
}
