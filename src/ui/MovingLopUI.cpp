/*
 * OnEnable redraws the swing and finds the rectangle, and Update then sets its anchored x from the
 * absolute game time.
 */
#include "ui/MovingLopUI.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "ui/Swing.h"

void MovingLopUI::OnEnable() {
  Swing::Redraw(speed, timeOffset);
  rectTransform = gameObject()->rectTransform();
}

void MovingLopUI::Update() {
  engine::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  currentOffset = Swing::OffsetAt(engine::Time::time(), range, speed, timeOffset);
  // Read anew each frame, so a vertical move made by other code is kept while the element swings.
  const float y = rect->anchoredPosition().y;
  targetPosition = {currentOffset, y, 0};
  rect->set_anchoredPosition({currentOffset, y});
}

void MovingLopUI::RemapReferences(const engine::CloneMap& map) { map.Remap(rectTransform); }
