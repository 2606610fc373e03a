/*
 * Builds lists of offsets for shakes and punches and plays them around a resting value. The Make
 * functions fix the whole path up front; Startup() then reads the resting value, which Render()
 * needs for each position it writes.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace engine::tweening {
namespace {
// Gives the number of segments, one less than the points: 0.5 s at vibrato 10 makes 5. The minimum
// of 2 leaves room for one offset between the zero ends.
int PointCount(double duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0, duration))));
}
}  // namespace

std::vector<Vec3> MakeShakePath(double duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                                std::mt19937& random) {
  int segments = PointCount(duration, vibrato);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::uniform_real_distribution<float> full(0.0f, 360.0f);
  std::uniform_real_distribution<float> turn(-randomness, randomness);
  std::vector<Vec3> path;
  path.reserve(segments + 1);
  path.push_back({});
  float planar = full(random);  // direction in the x/y plane
  float depth = full(random);   // a second, independent direction for z
  for (int i = 1; i < segments; ++i) {
    if (i > 1) {
      // With randomness 0 this reverses the direction exactly; with 90 the turn lies between 90
      // and 270 degrees.
      planar += 180.0f + turn(random);
      depth += 180.0f + turn(random);
    }
    float decay = fadeOut ? 1.0f - static_cast<float>(i) / segments : 1.0f;
    path.push_back({strength.x * std::cos(planar * kDeg2Rad) * decay, strength.y * std::sin(planar * kDeg2Rad) * decay,
                    strength.z * std::cos(depth * kDeg2Rad) * decay});
  }
  path.push_back({});
  return path;
}

std::vector<Vec3> MakePunchPath(double duration, Vec3 punch, int vibrato, float elasticity) {
  int segments = PointCount(duration, vibrato);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vec3> path;
  path.reserve(segments + 1);
  path.push_back({});
  for (int i = 1; i < segments; ++i) {
    // With 5 segments and elasticity 0.5 the factors are 1, -0.4, 0.6 and -0.2.
    float decay = 1.0f - static_cast<float>(i - 1) / segments;
    float side = (i % 2 == 1) ? 1.0f : -elasticity;
    path.push_back(punch * (decay * side));
  }
  path.push_back({});
  return path;
}

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vec3> path, double seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {
  duration = seconds;
  // Render() subtracts 2 from the unsigned size, which would wrap for a shorter path.
  if (path_.size() < 2) path_ = {Vec3{}, Vec3{}};
}

void PathTween::Startup() { rest_ = getter_ ? getter_() : Vec3{}; }

void PathTween::Render(double local, int64_t loop, bool end, bool /*callbacks*/) {
  if (!setter_) return;
  // The clamp stops back and elastic eases from pointing outside the path; where they overshoot,
  // the resting value is written.
  float f = std::clamp(EaseValue(ease, LoopFraction(*this, local, loop, end)), 0.0f, 1.0f);
  if (f <= 0.0f || f >= 1.0f) {
    setter_(rest_);
    return;
  }
  float along = f * static_cast<float>(path_.size() - 1);
  // With 6 points, f = 0.5 gives along 2.5, so i = 2 and frac = 0.5. The cap keeps i + 1 valid if
  // rounding reaches the last point.
  size_t i = std::min(static_cast<size_t>(along), path_.size() - 2);
  float frac = along - static_cast<float>(i);
  setter_(rest_ + Vec3::Lerp(path_[i], path_[i + 1], frac));
}

}  // namespace engine::tweening
