#pragma once
// CanvasTouchUtils::GetTouchPosition: where the touch with `touchIndex` is,
// for a canvas:
//   - a screen-space overlay canvas: (touch x, touch y, 0) in screen pixels;
//   - a screen-space canvas drawn by a camera: the touch mapped into the
//     canvas's rectangle through the canvas's camera, as the world position
//     of that local point (z 0 in the canvas's space);
//   - a world-space canvas, or no canvas: (0, 0, 0).
// A touch index with no current touch reads as a touch at (0, 0).
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

class CanvasTouchUtils {
 public:
  CanvasTouchUtils() = delete;

  static engine::Vec3 GetTouchPosition(const engine::Canvas* canvas, int touchIndex);
};
