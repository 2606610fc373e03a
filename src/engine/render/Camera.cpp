/*
 * Converts points between world, viewport and screen space and tests which rectangles a camera
 * shows. World and viewport meet through a View worked out afresh for each conversion, so a
 * changed transform, size or screen takes effect at once; viewport and screen meet through
 * pixelRect. The world-to-screen conversions chain these two steps.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
struct View {
  Vec3 position;
  float cos = 1, sin = 0;
  float tiltCos = 1, tiltSin = 0;
  float halfWidth = 1, halfHeight = 1;
  Rect pixels;
};

View ViewOf(const Camera& camera) {
  View v;
  if (Transform* t = camera.transform()) {
    v.position = t->position();
    float angle = t->eulerAngles().z * kDeg2Rad;
    v.cos = std::cos(angle);
    v.sin = std::sin(angle);
  }
  if (camera.tiltDegrees != 0) {
    const float tilt = camera.tiltDegrees * kDeg2Rad;
    v.tiltCos = std::cos(tilt);
    v.tiltSin = std::sin(tilt);
  }
  v.pixels = camera.pixelRect();
  // WorldToViewportPoint divides by the half height, so a zero or negative size is raised to a
  // tiny positive one.
  v.halfHeight = std::max(camera.orthographicSize, 1e-6f);
  v.halfWidth = v.halfHeight * camera.aspect();
  return v;
}
}  // namespace

Camera::Camera() { Renderer::Get().Register(this); }

Camera::Camera(const Camera& other)
    : Component(other),
      orthographicSize(other.orthographicSize),
      orthographic(other.orthographic),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      depth(other.depth),
      rect(other.rect),
      cullingMask(other.cullingMask) {
  Renderer::Get().Register(this);
}

Camera* Camera::main() { return Renderer::Get().MainCamera(); }

std::vector<Camera*> Camera::allCameras() { return Renderer::Get().ActiveCameras(); }

Rect Camera::pixelRect() const {
  Vec2 screen = Platform::Get().screenSize();
  // The edges are clamped, not the width: x 0.75 with width 0.5 on a 1000 pixel screen gives edges
  // 0.75 and 1, so 250 pixels from 750. A rect wholly off the screen gets zero size.
  float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  float x1 = Clamp01(rect.xMax()), y1 = Clamp01(rect.yMax());
  return {x0 * screen.x, y0 * screen.y, std::max(0.0f, x1 - x0) * screen.x, std::max(0.0f, y1 - y0) * screen.y};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

// With orthographicSize 5 and aspect 2 the view is 20 by 10 units, so a point 5 right and 5 up of
// a plain camera lands at (5/20 + 0.5, 5/10 + 0.5) = (0.75, 1).
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  View v = ViewOf(*this);
  Vec3 d = world - v.position;
  // The tilt first (about x), then the turn about z of the drawn plane.
  const float up = d.y * v.tiltCos + d.z * v.tiltSin;
  const float depth = d.z * v.tiltCos - d.y * v.tiltSin;
  float lx = d.x * v.cos + up * v.sin;
  float ly = -d.x * v.sin + up * v.cos;
  return {lx / (2 * v.halfWidth) + 0.5f, ly / (2 * v.halfHeight) + 0.5f, depth};
}

// The exact steps of WorldToViewportPoint undone in reverse: scale, turn about z, then tilt. The
// two must change together, or points no longer survive the round trip.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  View v = ViewOf(*this);
  float lx = (viewport.x - 0.5f) * 2 * v.halfWidth;
  float ly = (viewport.y - 0.5f) * 2 * v.halfHeight;
  const float up = lx * v.sin + ly * v.cos;
  const float depth = viewport.z;
  return {v.position.x + lx * v.cos - ly * v.sin, v.position.y + up * v.tiltCos - depth * v.tiltSin,
          v.position.z + up * v.tiltSin + depth * v.tiltCos};
}

float Camera::DepthOf(Vec3 world) const { return WorldToViewportPoint(world).z; }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  View v = ViewOf(*this);
  // Screen z 0 puts the origin on the camera's own plane. The turn about z spins the picture
  // around the view axis, so it leaves the direction alone.
  return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, -v.tiltSin, v.tiltCos}};
}

bool Camera::Sees(const Rect& worldRect, float z) const {
  if (!isTilted()) {
    // For a turned view this is the bounding box, so a rectangle near its corners may pass without
    // showing.
    const Rect view = viewBounds();
    return worldRect.x <= view.xMax() && view.x <= worldRect.xMax() && worldRect.y <= view.yMax() &&
           view.y <= worldRect.yMax();
  }
  // The rectangle's corners in the viewport; seen when their bounding box
  // meets the unit square.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // The projection keeps straight edges straight, so four corners are enough to bound the whole
  // rectangle.
  for (Vec2 corner : {Vec2{worldRect.x, worldRect.y}, Vec2{worldRect.x, worldRect.yMax()},
                      Vec2{worldRect.xMax(), worldRect.y}, Vec2{worldRect.xMax(), worldRect.yMax()}}) {
    const Vec3 p = WorldToViewportPoint({corner.x, corner.y, z});
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return x0 <= 1 && x1 >= 0 && y0 <= 1 && y1 >= 0;
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  Rect p = pixelRect();
  // An empty viewport gives 0 instead of dividing by zero.
  return {p.width > 0 ? (screen.x - p.x) / p.width : 0, p.height > 0 ? (screen.y - p.y) / p.height : 0, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Depth 0 takes the corners on the camera's plane. A square view of half size 5 turned by 45
// degrees gives a box of half size about 7.07.
Rect Camera::viewBounds() const {
  Vec2 c[4] = {ViewportToWorldPoint({0, 0, 0}).xy(), ViewportToWorldPoint({0, 1, 0}).xy(),
               ViewportToWorldPoint({1, 1, 0}).xy(), ViewportToWorldPoint({1, 0, 0}).xy()};
  return Quad{c[0], c[1], c[2], c[3]}.bounds();
}

}  // namespace engine
