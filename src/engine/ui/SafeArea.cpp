/*
 * Turns the platform's safe rectangle into RectTransform anchors, as fractions of the canvas's
 * pixel rectangle, or of the whole screen when no enabled canvas is found above. Apply stores the
 * two rectangles it worked from, and Update compares them with the current ones, so it writes the
 * anchors again only when one differs.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Canvas* CanvasAbove(const GameObject* go) {
  for (const GameObject* at = go; at; at = at->parent())
    for (Canvas* c : at->GetComponents<Canvas>())
      if (c->enabled()) return c->rootCanvas();
  return nullptr;
}
}  // namespace

// For a 1000 x 2000 pixel rectangle at the origin and a safe area from y 100 to 1900, the anchors
// are (0, 0.05) and (1, 0.95). An empty pixel rectangle gives full stretch instead of a division
// by zero.
void SafeArea::AnchorsFor(const Rect& s, const Rect& p, Vec2* anchorMin, Vec2* anchorMax) {
  if (p.width <= 0 || p.height <= 0) {
    *anchorMin = {0, 0};
    *anchorMax = {1, 1};
    return;
  }
  *anchorMin = {(s.x - p.x) / p.width, (s.y - p.y) / p.height};
  *anchorMax = {(s.xMax() - p.x) / p.width, (s.yMax() - p.y) / p.height};
}

Rect SafeArea::InCanvasUnits(const Canvas& canvas) {
  RectTransform* root = canvas.rootCanvas()->rectTransform();
  Rect s = Screen::safeArea();
  // Without a root rectangle the result stays in screen pixels.
  if (!root) return s;
  Vec3 lo = root->InverseTransformPoint(canvas.ScreenToWorld({s.x, s.y}));
  Vec3 hi = root->InverseTransformPoint(canvas.ScreenToWorld({s.xMax(), s.yMax()}));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SafeArea::Apply() {
  RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr;
  Canvas* canvas = CanvasAbove(gameObject());
  if (!rt) return;
  Rect safe = Screen::safeArea();
  Rect pixels = canvas ? canvas->pixelRect()
                       : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  Vec2 lo, hi;
  AnchorsFor(safe, pixels, &lo, &hi);
  rt->set_anchorMin(lo);
  rt->set_anchorMax(hi);
  lastSafeArea_ = safe;
  lastPixelRect_ = pixels;
}

void SafeArea::OnEnable() { Apply(); }

void SafeArea::Update() {
  Canvas* canvas = CanvasAbove(gameObject());
  Rect pixels = canvas ? canvas->pixelRect()
                       : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (Screen::safeArea() != lastSafeArea_ || pixels != lastPixelRect_) Apply();
}

}  // namespace engine
