#pragma once
// UiHelper: small operations on interface elements; no state.
#include "engine/ui/Image.h"

class UiHelper {
 public:
  UiHelper() = delete;

  // Gives the element its sprite's proportions at the element's current
  // explicit width: explicit height = width * sprite height / sprite width.
  // Only the explicit size (size delta) changes; anchors, position and width
  // stay. Without a sprite, or with a sprite of zero width, nothing changes.
  static void FitHeightToSprite(engine::Image& image);
};
