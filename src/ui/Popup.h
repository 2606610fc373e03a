#pragma once
// Popup: a panel shown and hidden by jumping its own rectangle between the
// anchored positions of two marker rectangles of the layout: `showPos`
// (inside the visible area) and `hidePos` (outside it). No tween, no fade.
//
// - Only the 2D anchored position is copied from a marker; anchors, pivot,
//   size and z stay as laid out (MoveGuiElement alone sets z, to 0). The
//   markers never move.
// - showPopup activates `popup` when it is not active itself; hidePopup
//   never deactivates anything (a hidePos inside the screen stays visible).
// - isShow() reports the last showPopup / hidePopup (false after init),
//   not where the panel is.
// - ReShow: hidePopup at once, then showPopup 0.2 s of scaled time later,
//   from any state. Runs overlap freely; each ends with its own showPopup.
//   The wait belongs to this component: deactivating or destroying its
//   object ends it.
// Before its first frame: init, and `popup` defaults to this object.
// Subclasses may run a start step of their own instead (RatePopup does).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Popup : public engine::Component {
  ENGINE_COMPONENT(Popup)

 public:
  static constexpr float kReShowPause = 0.2f;

  engine::Ref<engine::RectTransform> hidePos;
  engine::Ref<engine::RectTransform> showPos;
  engine::Ref<engine::GameObject> popup;
  engine::Ref<engine::RectTransform> popupRect;
  bool isShowing = false;

  // Caches the own rectangle and clears isShowing; moves nothing.
  void init();
  void showPopup();
  void hidePopup();
  bool isShow() const { return isShowing; }
  void ReShow();
  void MoveGuiElement(engine::Vec2 position);

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::RectTransform* PopupRect();
  static engine::Routine ShowAfterPause(engine::Ref<Popup> self);
};
