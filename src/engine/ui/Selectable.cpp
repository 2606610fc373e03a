/*
 * Derives a control's look from its interactable state and two pointer flags, and applies it to
 * the target graphic. The pointer handlers change a flag and then call ApplyTransition, which
 * LateUpdate also calls every frame. ApplyTransition remembers the state and colours it last
 * applied, so repeated calls cost a comparison and do not restart a fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Of(gameObject()).interactable; }

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

RectTransform* Selectable::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

// The order of the tests is the priority: a control disabled while held shows Disabled, and a
// finger that slides off after pressing still shows Pressed until it is released.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // Forgets the last look, so the call below applies one even when the state is the same as
  // before.
  applied_ = false;
  ApplyTransition();
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // Leaves the graphic as it looks when normal.
  if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0, true, true);
  if (Image* img = image(); img && transition == Transition::SpriteSwap) img->overrideSprite = nullptr;
  applied_ = false;
}

// Interactable flags and canvas groups change without telling anyone, so the
// look is checked once a frame.
void Selectable::LateUpdate() { ApplyTransition(); }

void Selectable::ApplyTransition() {
  SelectionState state = currentSelectionState();
  // Colours are part of the test, so editing them while the state stands still also starts a fade.
  if (applied_ && state == appliedState_ && colors == appliedColors_) return;
  applied_ = true;
  appliedState_ = state;
  appliedColors_ = colors;
  if (transition == Transition::ColorTint) {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state) {
      case SelectionState::Highlighted: c = colors.highlightedColor; break;
      case SelectionState::Pressed: c = colors.pressedColor; break;
      case SelectionState::Selected: c = colors.selectedColor; break;
      case SelectionState::Disabled: c = colors.disabledColor; break;
      case SelectionState::Normal: break;
    }
    // Alpha is multiplied too: the default disabled alpha of 0.502 with a multiplier of 2 becomes
    // 1.004.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
         c.a * colors.colorMultiplier};
    g->CrossFadeColor(c, colors.fadeDuration, true, true);
  } else if (transition == Transition::SpriteSwap) {
    Image* img = image();
    if (!img) return;
    switch (state) {
      case SelectionState::Highlighted: img->overrideSprite = spriteState.highlightedSprite; break;
      case SelectionState::Pressed: img->overrideSprite = spriteState.pressedSprite; break;
      case SelectionState::Selected: img->overrideSprite = spriteState.selectedSprite; break;
      case SelectionState::Disabled: img->overrideSprite = spriteState.disabledSprite; break;
      case SelectionState::Normal: img->overrideSprite = nullptr; break;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, unlike the press: a control disabled while held must
  // not come back as Pressed.
  pointerDown_ = false;
  ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, so a control enabled under the finger shows Highlighted
  // at the next check.
  pointerInside_ = true;
  ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyTransition();
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

}  // namespace engine
