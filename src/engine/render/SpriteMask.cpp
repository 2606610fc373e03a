/*
 * Registers each mask with the current world's renderer and works out its rectangle in world units
 * and on a camera's screen.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

SpriteMask::SpriteMask() { Renderer::Get().Register(this); }

// A copy is a new object, so it needs its own registration.
SpriteMask::SpriteMask(const SpriteMask& other) : Component(other), size(other.size) { Renderer::Get().Register(this); }

Rect SpriteMask::worldRect() const {
  const Transform* t = transform();
  const Vec3 centre = t ? t->position() : Vec3{};
  const Vec3 scale = t ? t->lossyScale() : Vec3::One();
  // A mirrored object has a negative scale; fabs keeps the width and height positive.
  const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Rect SpriteMask::ScreenRect(const Camera& camera) const {
  const Rect r = worldRect();
  const float z = transform() ? transform()->position().z : 0;
  // Starts inside out so that the first corner replaces all four limits.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // All four corners are projected because a turned camera can make any of them the outermost.
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}}) {
    const Vec3 p = camera.WorldToScreenPoint({corner.x, corner.y, z});
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
