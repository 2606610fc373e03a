#pragma once
// Rigidbody: a body that the physics step moves. While it is not kinematic,
// enabled and on an object active in the hierarchy, every fixed step adds
// gravity (kGravity on y, when useGravity) to its velocity and moves its
// object's world position by it (the mean of the step's start and end
// velocities, so a fall from rest covers g t^2 / 2). There is no collision
// response: colliders only raise triggers. A kinematic body stays where
// code puts it, and its velocity is kept for when it is released.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  static constexpr float kGravity = -9.81f;

  bool isKinematic = false;
  bool useGravity = true;
  // World units per second.
  Vec3 velocity;

  void OnEnable() override;
  void OnDisable() override;
  // One step of `seconds` (the physics step calls it).
  void Advance(float seconds);
};

}  // namespace engine
