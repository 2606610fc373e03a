/*
 * Keeps keys sorted as they are added and interpolates between the two around a time.
 */
#include "engine/anim/AnimationCurve.h"

namespace engine {

// Goes through AddKey, so the given keys may be in any order.
FloatCurve::FloatCurve(std::vector<FloatKey> keys) {
  for (const FloatKey& k : keys) AddKey(k.time, k.value);
}

void FloatCurve::AddKey(float time, float value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const FloatKey& k) { return t < k.time; });
  keys_.insert(at, FloatKey{time, value});
}

float FloatCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after `time`; the one before it is at or before.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const FloatKey& k) { return t < k.time; });
  // The two range checks above leave a time between the first and last keys, so `after` is neither
  // begin nor end.
  const FloatKey& b = *after;
  const FloatKey& a = *std::prev(after);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  // Keys (0, 0) and (1, 90) at time 0.25 give 0 + 90 * 0.25 = 22.5.
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
