#pragma once
// Selectable: the base of controls a finger can operate (Button, Toggle,
// Slider). It keeps the control's look in step with its state:
//  - Normal, Highlighted (finger over it), Pressed (finger down on it), or
//    Disabled (not interactable);
//  - ColorTint cross-fades targetGraphic to the colour of the state,
//    SpriteSwap shows the state's sprite on a target Image instead.
// A control is interactable when its own flag is set and no CanvasGroup
// above it says otherwise (IsInteractable). A non-interactable control
// still takes the touches that land on it (they do not fall through), but
// does not act on them.
// targetGraphic defaults to the Graphic on the same object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image;
class RectTransform;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  bool operator==(const ColorBlock&) const = default;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;
  bool interactable = true;

  // Own flag and every CanvasGroup above.
  bool IsInteractable() const;
  // Active, enabled and on an active object.
  bool IsActive() const { return isActiveAndEnabled(); }
  Image* image() const;
  RectTransform* rectTransform() const;
  SelectionState currentSelectionState() const;
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  // Shows the look of the current state now.
  void ApplyTransition();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool applied_ = false;
  ColorBlock appliedColors_;  // a colour set written back later shows at the next check
  SelectionState appliedState_ = SelectionState::Normal;
};

}  // namespace engine
