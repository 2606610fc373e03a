#pragma once
// GameColor: a theme colour of the Skipstone mode, four floats 0..1 that
// nothing clamps (a brightened colour may pass 1).
#include "engine/core/Math.h"

namespace Skipstone {

struct GameColor {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr GameColor() = default;
  constexpr GameColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

  // Red, green and blue times `factor`, the alpha kept.
  constexpr GameColor ScaleRGB(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr engine::Color ToColor() const { return {r, g, b, a}; }
  constexpr bool operator==(const GameColor&) const = default;
};

}  // namespace Skipstone
