#pragma once
// ShowAnimationTranform: the ShowAnimation of plain scene objects, on the
// object's own Transform (local scale and local position). No fade, no
// delay, no hide on request, no position property.
//
//   kind              hidden state                     show tween (to)
//   ZOOM_IN           scale maxZoom x baseScale         scale baseScale
//   ZOOM_OUT          scale minZoom x baseScale         scale baseScale
//   SHAKE             nothing                          rotation shake 10/axis, vibrato 10, randomness 45
//   MOVE_FROM_BOTTOM  local y defaultPosition.y - maxHeight   local y defaultPosition.y
//   MOVE_FROM_TOP     local y defaultPosition.y + maxHeight   local y defaultPosition.y
//   MOVE_FROM_LEFT    local x defaultPosition.x - maxWidth    local x defaultPosition.x
//   MOVE_FROM_RIGHT   local x defaultPosition.x + maxWidth    local x defaultPosition.x
//
// The hidden state, at creation and at every disable, is set through
// zero-length tweens. That relies on the tween manager: a tween takes its
// start value at its first step and tweens step in the order they were
// made, so a zero-length tween lands before a show tween made later in the
// same frame reads its start value. An object that starts active therefore
// shows from its hidden value. Tweens use the default ease, are neither kept
// nor stopped, and a kind outside the enumeration does nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

enum class ShowAnimationTransformType : int {
  ZOOM_IN = 0,
  ZOOM_OUT = 1,
  SHAKE = 2,
  MOVE_FROM_BOTTOM = 3,
  MOVE_FROM_TOP = 4,
  MOVE_FROM_LEFT = 5,
  MOVE_FROM_RIGHT = 6,
};

class ShowAnimationTranform : public engine::Component {
  ENGINE_COMPONENT(ShowAnimationTranform)

 public:
  ShowAnimationTransformType showAnimType = ShowAnimationTransformType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  engine::Vec3 baseScale{1, 1, 1};
  engine::Vec2 defaultPosition{};
  engine::Ref<engine::Transform> target;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }

 private:
  void ApplyHiddenState();
};
