#pragma once
// Bounds: an axis-aligned box in world space, by centre and size (z of a 2D
// collider's bounds is its transform's z, with zero depth).
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  // The x/y rectangle (x, y = minimum corner).
  Rect rect() const { return {min().x, min().y, size.x, size.y}; }
  bool Contains(Vec3 p) const {
    Vec3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  static Bounds FromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
};

}  // namespace engine
