/*
 * Scrolls a view to one child by shifting its content.
 */
#include "ui/ScrollRectExtensions.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectExtensions::ScrollToChild(engine::ScrollRect* view, engine::RectTransform* child) {
  if (!view || !child) return;
  engine::RectTransform* content = view->content.get();
  if (!content) return;
  // Pending layout changes must be applied before the positions below are read.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Transform* space = view->transform();
  const engine::Vec3 c = space->InverseTransformPoint(content->position());
  const engine::Vec3 t = space->InverseTransformPoint(child->position());
  // With c.y 100 and t.y -50, a vertical view gets 150.
  content->set_anchoredPosition({view->horizontal ? c.x - t.x : c.x, view->vertical ? c.y - t.y : c.y});
}
