#pragma once
// ScreenCanvas: the canvas every screen of the game is laid out on. Screens
// are drawn for a 540x960 portrait reference and scale with the real screen,
// matching width and height equally, so one layout serves phones of any
// shape.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
}

class ScreenCanvas {
 public:
  ScreenCanvas() = delete;

  static constexpr engine::Vec2 kReferenceResolution{540, 960};

  // A new root canvas scaling with the screen from the reference size.
  static engine::Canvas* New(const std::string& name = "Canvas");
  // A new root canvas in front of `camera` (ScreenSpaceCamera) at that
  // sorting order, keeping the whole reference area in view: one canvas
  // unit per pixel on the portrait reference screen, smaller on a
  // landscape one, where the portrait layout stands in the middle.
  static engine::Canvas* NewInFrontOf(const std::string& name, engine::Camera* camera, int sortingOrder = 0);
};
