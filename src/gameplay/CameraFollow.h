#pragma once
// CameraFollow: keeps its object at the offset from `target` that it had
// when it was created, reached with critically damped smoothing, so a target
// that jumps is caught up with over several frames, not at once.
//
// The offset is taken when the object wakes with a target set (a stage
// template sets it before its hooks run); one given a target later takes
// the offset at its first late frame with one. Without a target it is
// stage data in error: one warning, and the object stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class CameraFollow : public engine::Component {
  ENGINE_COMPONENT(CameraFollow)

 public:
  engine::Ref<engine::Transform> target;
  float smoothDamp = 0.5f;
  engine::Vec3 offset;
  engine::Vec3 velocity;

  void Awake() override;
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void TakeOffset();
  bool hasOffset_ = false;
  bool warnedTarget_ = false;
};
