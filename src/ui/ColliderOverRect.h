#pragma once
// ColliderOverRect: keeps a 2D box collider over a screen rectangle, so a
// world collider takes the touches where a UI part of the same object is
// drawn (a dialogue box whose picture is on an overlay canvas and whose
// taps reach it through the camera). On enable and every LateUpdate the
// collider's offset and size become `target`'s screen rectangle seen
// through the main camera at the collider's depth, in the collider
// object's space (its scale counted, a turn ignored). Without a target, a
// collider or a main camera the collider stays as it is.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/fx/Collider.h"

class ColliderOverRect : public engine::Component {
  ENGINE_COMPONENT(ColliderOverRect)

 public:
  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::BoxCollider2D> collider;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(target);
    map.Remap(collider);
  }
};
