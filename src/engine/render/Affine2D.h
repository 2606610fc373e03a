#pragma once
// Affine2D: a transform's local-to-world map on the 2D plane, taken once so
// that drawing many points costs a multiply-add each. Transforms compose
// scale, rotation about z and translation, so the map is affine.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct Affine2D {
  Vec2 origin{0, 0}, ex{1, 0}, ey{0, 1};
  float z = 0;

  static Affine2D Of(const Transform* t) {
    if (!t) return {};
    Vec3 o = t->TransformPoint({0, 0, 0});
    Vec3 x = t->TransformPoint({1, 0, 0});
    Vec3 y = t->TransformPoint({0, 1, 0});
    return {o.xy(), (x - o).xy(), (y - o).xy(), o.z};
  }
  Vec2 operator()(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  Vec3 Point3(Vec2 p) const {
    Vec2 q = (*this)(p);
    return {q.x, q.y, z};
  }
};

}  // namespace engine
