/*
 * Keeps one process-wide generator next to its seeded flag. The clock seeds it only while the flag
 * is false, so a value given to Seed holds until a world reset clears the flag.
 */
#include "util/RandomUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.h"

namespace {

struct SharedGenerator {
  std::mt19937 generator;
  bool seeded = false;
};

SharedGenerator& Shared() {
  static SharedGenerator shared;
  return shared;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Shared().seeded = false; });
  return true;
}();

}  // namespace

std::mt19937& RandomUtil::Generator() {
  SharedGenerator& shared = Shared();
  if (!shared.seeded) {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    shared.generator.seed(static_cast<std::mt19937::result_type>(ticks));
    shared.seeded = true;
  }
  return shared.generator;
}

void RandomUtil::Seed(uint32_t seed) {
  Shared().generator.seed(seed);
  Shared().seeded = true;
}

float RandomUtil::Range(float a, float b, std::mt19937* generator) {
  const float low = std::min(a, b);
  const float high = std::max(a, b);
  // The distribution excludes its upper bound, so the bound is the next float up; the clamp brings
  // a draw that lands on it back to high.
  std::uniform_real_distribution<float> draw(low, std::nextafter(high, high + 1));
  return std::clamp(draw(generator ? *generator : Generator()), low, high);
}
