/*
 * Registers a body with the physics service while it is enabled and moves it step by step.
 */
#include "engine/fx/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/Physics.h"

namespace engine {

void Rigidbody::OnEnable() {
  if (World* w = world()) w->Service<Physics>().Register(this);
}

void Rigidbody::OnDisable() {
  if (World* w = world())
    if (Physics* p = w->FindService<Physics>()) p->Unregister(this);
}

void Rigidbody::Advance(float seconds) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (isKinematic || !(seconds > 0)) return;
  const Vec3 start = velocity;
  if (useGravity) velocity.y += kGravity * seconds;
  if (Transform* t = transform()) t->set_position(t->position() + (start + velocity) * (0.5f * seconds));
}

}  // namespace engine
