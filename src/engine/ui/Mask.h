#pragma once
// Clipping of a UI subtree to a rectangle.
//  - RectMask2D: the children are clipped to this object's rectangle.
//  - Mask: the same, for an object with a Graphic (the mask's shape is its
//    rectangle: clipping is rectangular, not by the sprite's alpha). With
//    showMaskGraphic false the graphic itself is not drawn, but still takes
//    touches.
// Masks nest by intersection. Touches outside a mask's rectangle do not hit
// the graphics it clips. A rotated mask clips to its screen bounding box.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
  ENGINE_COMPONENT(RectMask2D)
};

class Mask : public Component {
  ENGINE_COMPONENT(Mask)

 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
