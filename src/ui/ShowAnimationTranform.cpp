/*
 * Gives a plain scene object a show tween on enable and a hidden pose on disable. Awake stores the
 * resting scale and local position, from which the zoom and move kinds compute their targets.
 * Hiding also goes through tweens, so the hidden value lands at a tween step and not inside the
 * call.
 */
#include "ui/ShowAnimationTranform.h"

#include "engine/tween/TransformTweens.h"

using Kind = ShowAnimationTransformType;

void ShowAnimationTranform::Awake() {
  baseScale = transform()->localScale();
  target = transform();
  // Only x and y are kept, since the move kinds never touch z.
  const engine::Vec3 at = transform()->localPosition();
  defaultPosition = {at.x, at.y};
  // Runs last because it returns at once without a target and computes from the values stored
  // above.
  ApplyHiddenState();
}

void ShowAnimationTranform::OnDisable() { ApplyHiddenState(); }

void ShowAnimationTranform::ApplyHiddenState() {
  engine::Transform* t = target.get();
  if (!t) return;
  switch (showAnimType) {
    case Kind::ZOOM_IN: engine::DoScale(t, baseScale * maxZoom, 0); break;
    case Kind::ZOOM_OUT: engine::DoScale(t, baseScale * minZoom, 0); break;
    case Kind::SHAKE: break;
    // A resting y of 2 with maxHeight 3000 hides the object at -2998.
    case Kind::MOVE_FROM_BOTTOM: engine::DoLocalMoveY(t, defaultPosition.y - maxHeight, 0); break;
    case Kind::MOVE_FROM_TOP: engine::DoLocalMoveY(t, defaultPosition.y + maxHeight, 0); break;
    case Kind::MOVE_FROM_LEFT: engine::DoLocalMoveX(t, defaultPosition.x - maxWidth, 0); break;
    case Kind::MOVE_FROM_RIGHT: engine::DoLocalMoveX(t, defaultPosition.x + maxWidth, 0); break;
  }
}

void ShowAnimationTranform::OnEnable() {
  engine::Transform* t = target.get();
  if (!t) return;
  switch (showAnimType) {
    case Kind::ZOOM_IN:
    case Kind::ZOOM_OUT: engine::DoScale(t, baseScale, timeAnim); break;
    case Kind::SHAKE: engine::DoShakeRotation(t, timeAnim, engine::Vec3{10, 10, 10}, 10, 45, true); break;
    case Kind::MOVE_FROM_BOTTOM:
    case Kind::MOVE_FROM_TOP: engine::DoLocalMoveY(t, defaultPosition.y, timeAnim); break;
    case Kind::MOVE_FROM_LEFT:
    case Kind::MOVE_FROM_RIGHT: engine::DoLocalMoveX(t, defaultPosition.x, timeAnim); break;
  }
}
