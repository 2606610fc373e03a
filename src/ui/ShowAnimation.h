#pragma once
// ShowAnimation: brings a UI element into view each time its object is
// enabled and puts it back into a hidden starting state each time it is
// disabled (and once at creation). It works on the element's own
// RectTransform (scale, anchored position) and Image (alpha).
//
//   kind              hidden state (set directly)           show tween (to)
//   ZOOM_IN           scale = maxZoom x baseScale            scale baseScale
//   ZOOM_OUT          scale = minZoom x baseScale            scale baseScale
//   SHAKE             nothing                                rotation shake 10/axis, vibrato 10, randomness 45
//   MOVE_FROM_BOTTOM  y = defaultPosition.y - maxHeight       anchored y defaultPosition.y
//   MOVE_FROM_TOP     y = defaultPosition.y + maxHeight       anchored y defaultPosition.y
//   MOVE_FROM_LEFT    x = defaultPosition.x - maxWidth        anchored x defaultPosition.x
//   MOVE_FROM_RIGHT   x = defaultPosition.x + maxWidth        anchored x defaultPosition.x
//   FADE              image alpha 0 (without an image: nothing)  image alpha 1
// Moves change one axis only and do not snap. Show tweens start after
// delayTime; HideAnimation tweens (to the hidden state, none for SHAKE)
// start at once and leave the object enabled. Every tween lasts timeAnim
// (0 lands at the next tween step) with the tween manager's default ease,
// and starts from the value the property has at its first step.
//
// The tweens are neither kept nor stopped: one still running when the
// object is disabled goes on writing over the hidden state until it ends
// (a tween whose target died is dropped by the tween manager).
//
// baseScale and the resting position are read at creation. DefaultPosition
// reads (x, y, 0) and writing it moves nothing now: the next hidden state and
// the next show use it. An object without a RectTransform makes the
// component do nothing at all (DefaultPosition then reads (0, 0, 0)); a kind
// outside the enumeration does nothing either. showAnimType may change
// between uses; it counts from the next disable, enable or hide.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

enum class ShowAnimationType : int {
  ZOOM_IN = 0,
  ZOOM_OUT = 1,
  SHAKE = 2,
  MOVE_FROM_BOTTOM = 3,
  MOVE_FROM_TOP = 4,
  MOVE_FROM_LEFT = 5,
  MOVE_FROM_RIGHT = 6,
  FADE = 7,
};

class ShowAnimation : public engine::Component {
  ENGINE_COMPONENT(ShowAnimation)

 public:
  ShowAnimationType showAnimType = ShowAnimationType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float delayTime = 0;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  engine::Vec3 baseScale{1, 1, 1};
  engine::Vec2 defaultPosition{};
  engine::Ref<engine::RectTransform> target;

  engine::Vec3 DefaultPosition() const { return {defaultPosition.x, defaultPosition.y, 0}; }
  void set_DefaultPosition(engine::Vec3 position) { defaultPosition = {position.x, position.y}; }

  void HideAnimation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }

 private:
  void ApplyHiddenState();
};
