/*
 * Finds the canvas a graphic belongs to, mixes its final colour, and maps its rectangle to the
 * screen for drawing and hit tests. Drawing goes from world corners to the screen through the
 * canvas it is given, while hit testing goes the other way through the root canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Canvas* Graphic::canvas() const {
  // A null answer is cached as well, so a graphic outside any canvas does not walk its parents
  // again until the scene version changes.
  if (found_.version == SceneVersion::Now()) return found_.canvas.get();
  Canvas* found = nullptr;
  for (GameObject* at = gameObject(); at && !found; at = at->parent())
    found = at->FindComponent<Canvas>([](const Canvas& c) { return c.enabled(); });
  found_.canvas = Ref<Canvas>(found);
  found_.version = SceneVersion::Now();
  return found;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  // Without `useAlpha` the tint keeps its current alpha, so an earlier CrossFadeAlpha survives a
  // colour change.
  tint_ = Color{target.r, target.g, target.b, useAlpha ? target.a : tint_.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * tint_;
  if (material) c = material->color * c;
  c.a *= groupAlpha;
  return c;
}

Quad Graphic::ScreenQuad(const Canvas& canvas) const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Vec3 w[4];
  rt->GetWorldCorners(w);
  return {canvas.WorldToScreen(w[0]), canvas.WorldToScreen(w[1]), canvas.WorldToScreen(w[2]),
          canvas.WorldToScreen(w[3])};
}

bool Graphic::IsRaycastHit(Vec2 screenPoint) const {
  RectTransform* rt = rectTransform();
  Canvas* c = canvas();
  if (!rt || !c) return false;
  Canvas* root = c->rootCanvas();
  Vec2 local;
  if (!RectTransformUtility::WorldPointToLocalPointInRectangle(rt, root->ScreenToWorld(screenPoint), &local))
    return false;
  Rect r = rt->rect();
  // A rectangle with no area, or a negative size, is never hit.
  return r.width > 0 && r.height > 0 && r.Contains(local);
}

}  // namespace engine
