/*
 * Animates a UI element into view on enable and resets it to a hidden pose on disable. Awake
 * records the resting scale and position, from which the zoom and move kinds compute both ends of
 * their motion. ApplyHiddenState writes the starting value directly, OnEnable tweens towards rest,
 * and HideAnimation tweens back. Without a target nothing is animated.
 */
#include "ui/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

using Kind = ShowAnimationType;

void ShowAnimation::Awake() {
  // Scale and position must be read before ApplyHiddenState overwrites them; with minZoom 0, a
  // later read would record a scale of 0 and the show tween would end there.
  baseScale = transform()->localScale();
  target = gameObject()->rectTransform();
  if (!target) return;
  defaultPosition = target->anchoredPosition();
  ApplyHiddenState();
}

void ShowAnimation::OnDisable() {
  if (target) ApplyHiddenState();
}

// Callers check target first, as it is used here without a test.
void ShowAnimation::ApplyHiddenState() {
  engine::RectTransform* t = target.get();
  const engine::Vec2 at = t->anchoredPosition();
  switch (showAnimType) {
    case Kind::ZOOM_IN: t->set_localScale(baseScale * maxZoom); break;
    case Kind::ZOOM_OUT: t->set_localScale(baseScale * minZoom); break;
    case Kind::SHAKE: break;
    // With a resting y of 100 and maxHeight 3000 the element waits at -2900, its x unchanged.
    case Kind::MOVE_FROM_BOTTOM: t->set_anchoredPosition({at.x, defaultPosition.y - maxHeight}); break;
    case Kind::MOVE_FROM_TOP: t->set_anchoredPosition({at.x, defaultPosition.y + maxHeight}); break;
    case Kind::MOVE_FROM_LEFT: t->set_anchoredPosition({defaultPosition.x - maxWidth, at.y}); break;
    case Kind::MOVE_FROM_RIGHT: t->set_anchoredPosition({defaultPosition.x + maxWidth, at.y}); break;
    case Kind::FADE:
      if (auto* image = GetComponent<engine::Image>()) image->color.a = 0;
      break;
  }
}

void ShowAnimation::OnEnable() {
  engine::RectTransform* t = target.get();
  if (!t) return;
  engine::Tween show;
  switch (showAnimType) {
    case Kind::ZOOM_IN:
    case Kind::ZOOM_OUT: show = engine::DoScale(t, baseScale, timeAnim); break;
    case Kind::SHAKE: show = engine::DoShakeRotation(t, timeAnim, engine::Vec3{10, 10, 10}, 10, 45, true); break;
    case Kind::MOVE_FROM_BOTTOM:
    case Kind::MOVE_FROM_TOP: show = engine::DoAnchorPosY(t, defaultPosition.y, timeAnim); break;
    case Kind::MOVE_FROM_LEFT:
    case Kind::MOVE_FROM_RIGHT: show = engine::DoAnchorPosX(t, defaultPosition.x, timeAnim); break;
    case Kind::FADE:
      if (auto* image = GetComponent<engine::Image>()) show = engine::DoFade(image, 1, timeAnim);
      break;
  }
  show.SetDelay(delayTime);
}

// The end values are computed as in ApplyHiddenState, so disabling the object after the tween
// causes no jump; an offset changed here must change there too.
void ShowAnimation::HideAnimation() {
  engine::RectTransform* t = target.get();
  if (!t) return;
  switch (showAnimType) {
    case Kind::ZOOM_IN: engine::DoScale(t, baseScale * maxZoom, timeAnim); break;
    case Kind::ZOOM_OUT: engine::DoScale(t, baseScale * minZoom, timeAnim); break;
    case Kind::SHAKE: break;
    case Kind::MOVE_FROM_BOTTOM: engine::DoAnchorPosY(t, defaultPosition.y - maxHeight, timeAnim); break;
    case Kind::MOVE_FROM_TOP: engine::DoAnchorPosY(t, defaultPosition.y + maxHeight, timeAnim); break;
    case Kind::MOVE_FROM_LEFT: engine::DoAnchorPosX(t, defaultPosition.x - maxWidth, timeAnim); break;
    case Kind::MOVE_FROM_RIGHT: engine::DoAnchorPosX(t, defaultPosition.x + maxWidth, timeAnim); break;
    case Kind::FADE:
      if (auto* image = GetComponent<engine::Image>()) engine::DoFade(image, 0, timeAnim);
      break;
  }
}
