#pragma once
// A world driven at a fixed frame step, for the tween tests.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"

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

// Two objects moved along x with linear tweens.
class TwoMovers : public Frames {
 protected:
  engine::Transform* a = engine::GameObject::New("a")->transform();
  engine::Transform* b = engine::GameObject::New("b")->transform();
  engine::Tween MoveX(engine::Transform* t, float to, float d) {
    return engine::DoLocalMoveX(t, to, d).SetEase(engine::Ease::Linear);
  }
  float ax() const { return a->localPosition().x; }
  float bx() const { return b->localPosition().x; }
};

}  // namespace tween_test
