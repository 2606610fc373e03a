#pragma once
// ScreenAnchor: the nine screen points a WorldObjectPositionController can
// place its object at.
enum class ScreenAnchor {
  TOP_LEFT,
  TOP_CENTER,
  TOP_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  BOTTOM_LEFT,
  BOTTOM_CENTER,
  BOTTOM_RIGHT,
};
