/*
 * Places a panel at one of two marker positions and records which request came last. Showing,
 * hiding and free placement all fetch the rectangle through PopupRect, which looks it up on first
 * need, so they work before Start has run. ReShow chains a hide and a later show through a
 * routine.
 */
#include "ui/Popup.h"

void Popup::init() {
  popupRect = gameObject()->rectTransform();
  isShowing = false;
}

void Popup::showPopup() {
  if (popup && !popup->activeSelf()) popup->SetActive(true);
  if (engine::RectTransform* rect = PopupRect(); rect && showPos) rect->set_anchoredPosition(showPos->anchoredPosition());
  isShowing = true;
}

void Popup::hidePopup() {
  if (engine::RectTransform* rect = PopupRect(); rect && hidePos) rect->set_anchoredPosition(hidePos->anchoredPosition());
  isShowing = false;
}

void Popup::ReShow() {
  hidePopup();  // out of view before this frame is drawn
  // The routine takes a Ref instead of this, so after the wait it can test whether the popup still
  // exists.
  StartCoroutine(ShowAfterPause(engine::Ref<Popup>(this)));
}

void Popup::MoveGuiElement(engine::Vec2 position) {
  engine::RectTransform* rect = PopupRect();
  if (!rect) return;
  rect->set_anchoredPosition(position);
  engine::Vec3 local = rect->localPosition();
  rect->set_localPosition({local.x, local.y, 0});
}

void Popup::Start() {
  init();
  if (!popup) popup = gameObject();
}

void Popup::RemapReferences(const engine::CloneMap& map) {
  map.Remap(hidePos);
  map.Remap(showPos);
  map.Remap(popup);
  map.Remap(popupRect);
}

engine::RectTransform* Popup::PopupRect() {
  if (!popupRect) popupRect = gameObject()->rectTransform();
  return popupRect.get();
}

engine::Routine Popup::ShowAfterPause(engine::Ref<Popup> self) {
  co_await engine::WaitForSeconds(kReShowPause);
  if (self) self->showPopup();
}
