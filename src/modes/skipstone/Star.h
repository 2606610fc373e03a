#pragma once
// Star: a collectible on the Skipstone road. When a collider of an object
// tagged "Player" (the ball's jumping part) enters its trigger, a copy of
// `collectedEffect` bursts where the star was, lying on the road (turned
// -90 degrees about x) and destroyed 3 s later, and the star goes. Other
// colliders pass through it. Stars come only with a scene; nothing places
// one.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Skipstone {

class Star : public engine::Component {
  ENGINE_COMPONENT(Star)

 public:
  static constexpr const char* kPlayerTag = "Player";
  static constexpr float kEffectSeconds = 3;

  engine::Ref<engine::GameObject> collectedEffect;

  void OnTriggerEnter(engine::Component& other) override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Skipstone
