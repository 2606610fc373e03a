#pragma once
// Joystick: an on-screen stick that reports how far a finger pushes it.
//
// A press that lands within `radius` of the centre of the joystick's
// rectangle grabs the stick (the object needs a raycast target, such as an
// Image, for the press to reach it); a press on the rectangle outside the
// circle is ignored. While the grabbing finger is held, the deflection is
// the finger's offset from the centre divided by `radius`, kept inside the
// unit circle, so each axis lies in [-1, 1] with +x right and +y up; the
// finger may leave the circle and keeps steering. Release, cancel or
// disabling the joystick set both axes to exactly 0. The mouse works as
// finger 0 where there is no touch screen (see EventSystem).
//
// Decisions:
// - `radius` is in the rectangle's local units (canvas units); a radius of
//   0 or less never grabs.
// - Only the finger that grabbed the stick moves or releases it; other
//   fingers are ignored until it lets go.
// - `handle`, when set, is a child drawn as the knob: its anchored position
//   is the deflection times `radius` (centred at rest).
// - The stick follows the finger from the first pixel (no drag threshold).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  ENGINE_COMPONENT(Joystick)

 public:
  float radius = 100;
  Ref<RectTransform> handle;

  float Horizontal() const { return deflection_.x; }
  float Vertical() const { return deflection_.y; }
  Vec2 Direction() const { return deflection_; }
  bool isHeld() const { return held_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  // The finger's offset from the centre in radii, or false off the rectangle's plane.
  bool OffsetOf(Vec2 screen, Vec2* offset) const;
  void SetDeflection(Vec2 deflection);
  void Release();

  Vec2 deflection_{};
  bool held_ = false;
  int pointerId_ = 0;
};

}  // namespace engine
