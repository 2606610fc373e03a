/*
 * Converts points between the screen, the world and a rectangle's own space. The canvas found by
 * CanvasOf supplies the screen mapping, and the local-point functions then share one solver that
 * works on x and y only.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::RectTransformUtility {

// The nearest enabled canvas going up decides, starting with the object itself; disabled ones are
// passed over. The result is that canvas's root, not the canvas found.
Canvas* CanvasOf(const RectTransform* rect) {
  if (!rect) return nullptr;
  for (GameObject* at = rect->gameObject(); at; at = at->parent())
    for (Canvas* c : at->GetComponents<Canvas>())
      if (c->enabled()) return c->rootCanvas();
  return nullptr;
}

Vec3 ScreenToWorld(const RectTransform* rect, Vec2 screen) {
  Canvas* c = CanvasOf(rect);
  return c ? c->ScreenToWorld(screen) : Vec3{screen.x, screen.y, 0};
}

Vec2 WorldToScreen(const RectTransform* rect, Vec3 world) {
  Canvas* c = CanvasOf(rect);
  return c ? c->WorldToScreen(world) : world.xy();
}

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3* worldPoint) {
  if (!rect) return false;
  Vec3 w = ScreenToWorld(rect, screen);
  // Onto the rectangle's plane.
  w.z = rect->position().z;
  if (worldPoint) *worldPoint = w;
  return true;
}

// Cramer's rule on the two projected axes. With the origin at (100, 50) and a scale of 2, ex is
// (2, 0), ey is (0, 2) and det is 4, so world (110, 60) gives local (5, 5).
bool WorldPointToLocalPointInRectangle(const RectTransform* rect, Vec3 world, Vec2* localPoint) {
  if (!rect) return false;
  // The plane's origin and axes as the view shows them; solve world = o + u ex + v ey.
  const Vec2 o = rect->TransformPoint({0, 0, 0}).xy();
  const Vec2 ex = rect->TransformPoint({1, 0, 0}).xy() - o;
  const Vec2 ey = rect->TransformPoint({0, 1, 0}).xy() - o;
  const float det = ex.x * ey.y - ex.y * ey.x;
  // Edge on, the two axes fall on one line and the division below would have no usable result.
  if (std::fabs(det) < 1e-12f) return false;
  const Vec2 d = world.xy() - o;
  if (localPoint) *localPoint = {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2* localPoint) {
  return rect && WorldPointToLocalPointInRectangle(rect, ScreenToWorld(rect, screen), localPoint);
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec2* localPoint) {
  if (!rect) return false;
  Vec3 world{screen.x, screen.y, 0};
  if (camera) {
    // The depth is the z distance from the camera to the rectangle, so the unprojected point lands
    // near the rectangle's plane.
    float depth = rect->position().z - camera->transform()->position().z;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  }
  return WorldPointToLocalPointInRectangle(rect, world, localPoint);
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen) {
  Vec2 local;
  // Both sides are in local space, so a turned or scaled rectangle is tested by its real shape,
  // not its screen bounding box.
  return ScreenPointToLocalPointInRectangle(rect, screen, &local) && rect->rect().Contains(local);
}

Rect ScreenRect(const RectTransform* rect) {
  if (!rect) return {};
  Vec3 w[4];
  rect->GetWorldCorners(w);
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 s = WorldToScreen(rect, w[i]);
    // The first corner seeds the bounds; otherwise the initial zeros would stretch the box to the
    // screen origin.
    x0 = i ? std::min(x0, s.x) : s.x;
    y0 = i ? std::min(y0, s.y) : s.y;
    x1 = i ? std::max(x1, s.x) : s.x;
    y1 = i ? std::max(y1, s.y) : s.y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::RectTransformUtility
