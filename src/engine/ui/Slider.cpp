/*
 * Turns a finger position into a value and the value into anchors for the fill and the handle. A
 * press or drag is converted to a 0..1 fraction of the click rectangle, mapped to the range, and
 * passed to Set, which clamps, redraws and notifies. LateUpdate clamps and redraws again each
 * frame, without notifying.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
RectTransform* ParentRect(RectTransform* r) { return r ? dynamic_cast<RectTransform*>(r->parent()) : nullptr; }
}  // namespace

float Slider::Clamp(float v) const {
  // The range may run backwards, and std::clamp needs its bounds in order: minValue 10 and
  // maxValue 0 give 0 and 10.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const { return wholeNumbers ? std::round(value_) : value_; }

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it shows as 0.
  if (Approximately(minValue, maxValue)) return 0;
  // Holds for a backwards range as well: 2.5 between 10 and 0 is -7.5 / -10 = 0.75.
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::set_normalizedValue(float v) { set_value(Lerp(minValue, maxValue, v)); }

void Slider::Set(float v, bool notify) {
  float next = Clamp(v);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (value_ == next) return;
  value_ = next;
  // Done before notifying, so listeners find the new value already shown.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    Image* img = fill->gameObject()->GetComponent<Image>();
    if (img && img->type == ImageType::Filled) {
      // The anchors stay at the full 0..1 here, and the amount is passed on without reversal.
      img->set_fillAmount(n);
    } else if (reverse()) {
      (a == 0 ? lo.x : lo.y) = 1 - n;
    } else {
      (a == 0 ? hi.x : hi.y) = n;
    }
    fill->set_anchorMin(lo);
    fill->set_anchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at this point along the axis and span the parent across it. At 0.25 a
    // reversed slider has its handle at 0.75 and its fill from 0.75 to 1.
    float at = reverse() ? 1 - n : n;
    (a == 0 ? lo.x : lo.y) = at;
    (a == 0 ? hi.x : hi.y) = at;
    handle->set_anchorMin(lo);
    handle->set_anchorMax(hi);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  value_ = Clamp(value_);
  UpdateVisuals();
}

RectTransform* Slider::ClickRect() const {
  if (RectTransform* r = ParentRect(handleRect.get())) return r;
  return ParentRect(fillRect.get());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = ClickRect();
  if (!area) return;
  Rect r = area->rect();
  float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, &local)) return;
  // Measured from the rectangle's corner instead of its pivot: with x = -100 and width 200, a
  // local x of 50 becomes 150, a fraction of 0.75.
  local = local - Vec2{r.x, r.y} - offset_;
  float v = Clamp01((axis() == 0 ? local.x : local.y) / size);
  set_normalizedValue(reverse() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsActive() || !IsInteractable()) return;
  // Reset on each press, so a jump to the finger is not shifted by an earlier grip on the handle.
  offset_ = {};
  RectTransform* handle = handleRect.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
    Vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, &local))
      offset_ = local - handle->rect().center();
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsActive() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

// Follows the finger from the first pixel of movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
  onValueChanged.RemapReferences(map);
}

}  // namespace engine
