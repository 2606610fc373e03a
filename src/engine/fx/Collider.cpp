/*
 * Builds world-space boxes, circles and depth spans from colliders' local settings and answers
 * overlap, containment, distance and ray queries on them. Each query reads the transform afresh
 * and nothing is cached, so a moved object needs no notice. 2D shapes come from WorldBox or
 * WorldCircle, and shape() tells which of the two a collider has. The 3D box joins Footprint (x/y)
 * with DepthSpan (z), and WorldFrame turns both into a centre, axes and half sizes for DistanceTo
 * and Raycast.
 */
#include "engine/fx/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ColliderPointer.h"
#include "engine/fx/Physics.h"

namespace engine {

void Collider::OnEnable() {
  if (World* w = world()) w->Service<Physics>().Register(this);
}

void Collider::OnDisable() {
  // Only looks the service up, so disabling a collider never creates a Physics service just to
  // leave it.
  if (World* w = world())
    if (Physics* p = w->FindService<Physics>()) p->Unregister(this);
}

void Collider2D::OnEnable() {
  // This override replaces the base hook, so without this call a 2D collider would never be
  // registered.
  Collider::OnEnable();
  // Presses and releases reach 2D colliders wherever there are some.
  if (World* w = world()) w->Service<ColliderPointer>();
}

float Collider2D::depth() const { return transform() ? transform()->position().z : 0; }

shapes::Box Collider2D::WorldBox(Vec2 size) const {
  const Transform* t = transform();
  Vec2 h = size * 0.5f;
  // The corners go round the edge, not in rows: size {2, 1} at offset 0 gives (-1, -0.5), (-1,
  // 0.5), (1, 0.5), (1, -0.5).
  Vec2 local[4] = {{offset.x - h.x, offset.y - h.y},
                   {offset.x - h.x, offset.y + h.y},
                   {offset.x + h.x, offset.y + h.y},
                   {offset.x + h.x, offset.y - h.y}};
  shapes::Box box;
  // Each corner is transformed by itself, which keeps rotation and shear. Without a transform the
  // local corners count as world ones.
  for (int i = 0; i < 4; ++i) box.corners[i] = t ? t->TransformPoint(Vec3(local[i])).xy() : local[i];
  return box;
}

shapes::Circle Collider2D::WorldCircle(float radius) const {
  const Transform* t = transform();
  if (!t) return {offset, radius};
  Vec3 scale = t->lossyScale();
  // Absolute values keep the radius positive under mirroring: scale (-3, 2) turns radius 0.5 into
  // 1.5.
  float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  return {t->TransformPoint(Vec3(offset)).xy(), radius * s};
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  // The kinds are checked first because the base box() and circle() return an empty shape for a
  // collider of the other kind.
  bool boxA = shape() == Shape::Box, boxB = other.shape() == Shape::Box;
  if (boxA && boxB) return shapes::Overlap(box(), other.box());
  if (boxA) return shapes::Overlap(box(), other.circle());
  if (boxB) return shapes::Overlap(circle(), other.box());
  return shapes::Overlap(circle(), other.circle());
}

namespace {
Bounds Flat(Rect r, float z) { return {{r.center().x, r.center().y, z}, {r.width, r.height, 0}}; }
}  // namespace

Bounds BoxCollider2D::bounds() const { return Flat(shapes::BoundsOf(box()), depth()); }
bool BoxCollider2D::OverlapPoint(Vec2 p) const { return shapes::Contains(box(), p); }

Bounds CircleCollider2D::bounds() const { return Flat(shapes::BoundsOf(circle()), depth()); }
bool CircleCollider2D::OverlapPoint(Vec2 p) const { return shapes::Contains(circle(), p); }

shapes::Box BoxCollider::Footprint() const {
  const Transform* t = transform();
  Vec2 h = size.xy() * 0.5f;
  // WorldFrame depends on this order: corner 0 to 3 is the x edge and corner 0 to 1 the y edge.
  Vec2 local[4] = {{center.x - h.x, center.y - h.y},
                   {center.x - h.x, center.y + h.y},
                   {center.x + h.x, center.y + h.y},
                   {center.x + h.x, center.y - h.y}};
  shapes::Box box;
  for (int i = 0; i < 4; ++i) box.corners[i] = t ? t->TransformPoint(Vec3(local[i].x, local[i].y, center.z)).xy() : local[i];
  return box;
}

void BoxCollider::DepthSpan(float& lo, float& hi) const {
  const Transform* t = transform();
  // Only the centre's z and the z scale count, so a tilt about x or y does not widen the span. At
  // world z 5 with size.z 2 and scale z -3, half is 3 and the span 2 to 8.
  float z = t ? t->TransformPoint(center).z : center.z;
  float half = size.z * 0.5f * (t ? std::fabs(t->lossyScale().z) : 1.0f);
  // A negative size.z makes half negative; taking its absolute value keeps lo at or below hi.
  lo = z - std::fabs(half);
  hi = z + std::fabs(half);
}

Bounds BoxCollider::bounds() const {
  Rect r = shapes::BoundsOf(Footprint());
  float lo, hi;
  DepthSpan(lo, hi);
  return Bounds::FromMinMax({r.x, r.y, lo}, {r.xMax(), r.yMax(), hi});
}

BoxCollider::Frame BoxCollider::WorldFrame() const {
  const shapes::Box box = Footprint();
  const Vec2 ex = box.corners[3] - box.corners[0];
  const Vec2 ey = box.corners[1] - box.corners[0];
  Frame frame;
  float lo, hi;
  DepthSpan(lo, hi);
  const Vec2 middle = (box.corners[0] + box.corners[2]) * 0.5f;
  frame.centre = {middle.x, middle.y, (lo + hi) * 0.5f};
  const float width = ex.Length(), height = ey.Length();
  // A box of zero width keeps the default x axis, which avoids dividing by zero.
  if (width > 0) frame.axisX = ex / width;
  if (height > 0) {
    frame.axisY = ey / height;
  } else {
    // With no y edge to measure, the x axis turned by 90 degrees serves: (0.6, 0.8) gives (-0.8,
    // 0.6).
    frame.axisY = {-frame.axisX.y, frame.axisX.x};
  }
  frame.half = {width * 0.5f, height * 0.5f, (hi - lo) * 0.5f};
  return frame;
}

Vec3 BoxCollider::Frame::DirectionToLocal(Vec3 d) const {
  // Dot products with the unit axes give the local x and y; z passes through because the frame
  // turns only in the x/y plane.
  return {d.x * axisX.x + d.y * axisX.y, d.x * axisY.x + d.y * axisY.y, d.z};
}

Vec3 BoxCollider::Frame::ToLocal(Vec3 world) const { return DirectionToLocal(world - centre); }

float BoxCollider::DistanceTo(Vec3 point) const {
  const Frame frame = WorldFrame();
  const Vec3 p = frame.ToLocal(point);
  // A point that is no point (a NaN coordinate) is outside every box: the
  // distance below would read it as inside (max(0, NaN) is 0).
  if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return std::numeric_limits<float>::infinity();
  // How far a coordinate lies beyond the face, 0 when between the faces. With half sizes of 1,
  // local point (4, 5, 0) gives (3, 4, 0), a distance of 5.
  auto outside = [](float v, float half) { return std::max(0.0f, std::fabs(v) - half); };
  return Vec3{outside(p.x, frame.half.x), outside(p.y, frame.half.y), outside(p.z, frame.half.z)}.Length();
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
  const Frame frame = WorldFrame();
  const Vec3 o = frame.ToLocal(ray.origin);
  const Vec3 d = frame.DirectionToLocal(ray.direction);
  // The ray is inside the box while it is between the faces on all three axes: from the latest
  // entry to the earliest exit.
  float enter = -1e30f, leave = 1e30f;
  const float origin[3] = {o.x, o.y, o.z}, direction[3] = {d.x, d.y, d.z};
  const float half[3] = {frame.half.x, frame.half.y, frame.half.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(direction[axis]) < 1e-12f) {
      // Parallel to this slab: inside it or never.
      if (std::fabs(origin[axis]) > half[axis]) return false;
      continue;
    }
    float t0 = (-half[axis] - origin[axis]) / direction[axis];
    float t1 = (half[axis] - origin[axis]) / direction[axis];
    // A ray going the negative way meets the far face first. From 5 with direction -1 and half 1,
    // t0 is 6 and t1 is 4, so they change places.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  // A negative entry means the ray starts inside the box or has it behind; a start exactly on a
  // face it enters by gives 0 and counts.
  if (enter > leave || enter < 0 || enter > maxDistance) return false;
  distance = enter;
  return true;
}

bool BoxCollider::Overlaps(const BoxCollider& other) const {
  float a0, a1, b0, b1;
  DepthSpan(a0, a1);
  other.DepthSpan(b0, b1);
  // Strict comparisons let spans that only touch pass, such as 0 to 1 and 1 to 2.
  if (a1 < b0 || b1 < a0) return false;
  return shapes::Overlap(Footprint(), other.Footprint());
}

}  // namespace engine
