/*
 * Spins an object with one looping tween; linear easing keeps the speed unchanged where loops
 * meet.
 */
#include "ui/RotationLoop.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void RotationLoop::Start() {
  engine::DoLocalRotate(transform(), {0, 0, 360}, timePerLoop, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::Linear)
      .SetLoops(10000, engine::LoopType::Restart);
}
