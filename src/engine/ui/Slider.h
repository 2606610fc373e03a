#pragma once
// Slider: a value between minValue and maxValue (0..1 by default) shown by a
// fill rectangle and a handle, and set by pressing or dragging along it.
//  - fillRect is stretched from the start edge to the value (or, when its
//    Image is Filled, its fillAmount follows the value instead);
//  - handleRect is anchored at the value along the slider's axis;
//  - a press on the handle keeps the finger's offset from the handle's
//    centre while dragging; a press elsewhere jumps to the finger.
// Presses and drags land in the handle's parent rectangle (or the fill's
// parent's when there is no handle). set_value clamps (and rounds with
// wholeNumbers) and notifies onValueChanged when the value changes;
// SetValueWithoutNotify does not notify.
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENGINE_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  EventAction<float> onValueChanged;

  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void set_normalizedValue(float v);
  // Places fill and handle for the current value (after changing the range
  // or the direction by hand).
  void UpdateVisuals();

  void OnEnable() override;
  // Keeps fill and handle in step with the range and references set by hand.
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateDrag(const PointerEventData& eventData);
  RectTransform* ClickRect() const;

  float value_ = 0;
  Vec2 offset_{};
};

}  // namespace engine
