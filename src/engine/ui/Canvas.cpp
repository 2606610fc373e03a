/*
 * Answers where a canvas sits in its hierarchy and converts points between screen and world. The
 * queries walk the parents afresh on each call, so they follow reparenting and enabling without
 * cached state. Camera choice is taken from the root canvas, and the lifecycle methods keep
 * UISystem informed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Disabled canvases are passed over, so a canvas beneath one counts as nested only if an enabled
// canvas lies higher up.
Canvas* EnabledCanvasOn(const GameObject* go) {
  return go->FindComponent<Canvas>([](const Canvas& c) { return c.enabled(); });
}
}  // namespace

bool Canvas::isRootCanvas() const {
  for (GameObject* at = gameObject() ? gameObject()->parent() : nullptr; at; at = at->parent())
    if (EnabledCanvasOn(at)) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* found = this;
  // Keeps overwriting the result on the way up, so the topmost enabled canvas wins.
  for (GameObject* at = gameObject() ? gameObject()->parent() : nullptr; at; at = at->parent())
    if (Canvas* c = EnabledCanvasOn(at)) found = c;
  return const_cast<Canvas*>(found);
}

Canvas* Canvas::drawingCanvas() const {
  const Canvas* at = this;
  // Climbs one enabled canvas at a time and stops at the first that overrides sorting. With A
  // above B above C and B overriding, C draws with B, not A.
  while (!at->overrideSorting && !at->isRootCanvas()) {
    const Canvas* up = nullptr;
    for (GameObject* go = at->gameObject()->parent(); go && !up; go = go->parent()) up = EnabledCanvasOn(go);
    if (!up) break;
    at = up;
  }
  return const_cast<Canvas*>(at);
}

int Canvas::effectiveSortingOrder() const { return drawingCanvas()->sortingOrder; }

RectTransform* Canvas::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* cam = root->worldCamera.get()) return cam;
  // A ScreenSpaceCamera root without a camera yields null and so maps points as an overlay does; a
  // WorldSpace root falls back to the main camera.
  return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Rect Canvas::pixelRect() const {
  if (Camera* cam = eventCamera(); cam && rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera)
    return cam->pixelRect();
  return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  Camera* cam = eventCamera();
  if (!cam) return {screen.x, screen.y, 0};
  // Depth is the z distance from camera to canvas: a canvas at z 90 and a camera at -10 give 100.
  float depth = transform()->position().z - cam->transform()->position().z;
  return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  Camera* cam = eventCamera();
  if (!cam) return world.xy();
  return cam->WorldToScreenPoint(world).xy();
}

void Canvas::ForceUpdateCanvases() {
  if (World* w = World::Current()) w->Service<UISystem>().UpdateCanvases();
}

void Canvas::Awake() {
  if (World* w = world()) w->Service<UISystem>().CanvasMade();
}

void Canvas::OnDestroy() {
  // FindService may return null, in which case there is nothing to notify.
  if (World* w = world())
    if (auto* ui = w->FindService<UISystem>()) ui->CanvasGone();
}

void Canvas::OnEnable() {
  if (World* w = world()) w->Service<UISystem>().Register(this);
}

void Canvas::OnDisable() {
  if (World* w = world())
    if (auto* ui = w->FindService<UISystem>()) ui->Unregister(this);
}

void Canvas::RemapReferences(const CloneMap& map) { map.Remap(worldCamera); }

}  // namespace engine
