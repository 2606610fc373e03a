#pragma once
// A 2D affine transform (2x2 linear part and a translation) for bone
// hierarchies: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct BoneMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // translate(x, y) * rotate(degrees) * scale(sx, sy).
  static BoneMatrix FromTRS(float x, float y, float degrees, float sx, float sy) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }

  // This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
  BoneMatrix operator*(const BoneMatrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
            a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 translation() const { return {tx, ty}; }
  // The direction of the local x axis, in degrees.
  float rotation() const { return std::atan2(b, a) * kRad2Deg; }
};

}  // namespace engine
