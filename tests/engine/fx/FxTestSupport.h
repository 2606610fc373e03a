#pragma once
// A headless world for the effects tests, driven at a fixed frame step.
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace fx_test {

inline constexpr double kStep = 1.0 / 60;

class Frames {
 public:
  Frames() {
    // Renderables make the renderer; keep it off any real display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void Wait(double seconds, double step = kStep) { RunFrames(static_cast<int>(std::lround(seconds / step)), step); }
  void RunFrames(int frames, double step = kStep) {
    for (int i = 0; i < frames; ++i) world.RunFrame(step);
  }
  engine::World world;
};

}  // namespace fx_test
