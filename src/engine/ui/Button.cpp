/*
 * Forwards clicks to onClick when active and interactable, and remaps listener targets after the
 * base class.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  onClick.RemapReferences(map);
}

}  // namespace engine
