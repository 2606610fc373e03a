/*
 * Turns pointer events into a stick deflection. A press inside the circle records its pointer id,
 * drags with that id pass through OffsetOf and SetDeflection, and Release returns the stick to
 * rest. The knob moves only in SetDeflection, so it stays in step with the reported axes.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Joystick::OffsetOf(Vec2 screen, Vec2* offset) const {
  const RectTransform* area = gameObject() ? gameObject()->rectTransform() : nullptr;
  Vec2 local;
  // Written as a negation so that a NaN radius is refused too, before the division below.
  if (!area || !(radius > 0) || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, &local))
    return false;
  *offset = (local - area->rect().center()) / radius;
  return true;
}

void Joystick::SetDeflection(Vec2 deflection) {
  const float length = deflection.Length();
  // Beyond the circle only the direction is kept: (3, 4) has length 5 and becomes (0.6, 0.8).
  deflection_ = length > 1 ? deflection / length : deflection;
  if (RectTransform* knob = handle.get()) knob->set_anchoredPosition(deflection_ * radius);
}

void Joystick::Release() {
  held_ = false;
  SetDeflection({0, 0});
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  if (held_ || !isActiveAndEnabled()) return;
  Vec2 offset;
  if (!OffsetOf(eventData.position, &offset) || offset.Length() > 1) return;
  held_ = true;
  pointerId_ = eventData.pointerId;
  SetDeflection(offset);
}

void Joystick::OnDrag(PointerEventData& eventData) {
  Vec2 offset;
  if (held_ && eventData.pointerId == pointerId_ && OffsetOf(eventData.position, &offset)) SetDeflection(offset);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
  if (held_ && eventData.pointerId == pointerId_) Release();
}

// Whichever of pointer up and end of drag comes second finds held_ false and does nothing.
void Joystick::OnEndDrag(PointerEventData& eventData) { OnPointerUp(eventData); }

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Joystick::OnDisable() { Release(); }

void Joystick::RemapReferences(const CloneMap& map) { map.Remap(handle); }

}  // namespace engine
