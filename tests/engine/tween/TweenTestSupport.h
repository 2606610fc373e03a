#pragma once
// A world driven at a fixed frame step, for the tween tests.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tween_test {

inline constexpr double kStep = 1.0 / 60;

class Frames {
 public:
  // Runs whole frames covering `seconds` of real time.
  void Wait(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kStep))); }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kStep);
  }
  engine::World world;
};

}  // namespace tween_test
