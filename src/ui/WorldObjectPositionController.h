#pragma once
// WorldObjectPositionController: in Start, moves its object to a screen
// anchor seen through the main camera (screen point to world at depth 0),
// minus `offsetPosition` (x and y; a positive x moves it left, a positive y
// down). The world z is kept. Placed once; later screen changes do not move
// it. The screen point and the axes taken, W x H being the screen in pixels:
//
//   TOP_LEFT      (0, H)  x and y        MIDDLE_RIGHT   (W, 0)  x only
//   TOP_CENTER    (0, H)  y only         BOTTOM_LEFT    (0, 0)  x and y
//   TOP_RIGHT     (W, H)  x and y        BOTTOM_CENTER  (0, 0)  y only
//   MIDDLE_LEFT   (0, 0)  x only         BOTTOM_RIGHT   (W, 0)  x and y
//   MIDDLE_CENTER  the object stays where it is
//
// Without a main camera the object stays and one warning is logged.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/ScreenAnchor.h"

class WorldObjectPositionController : public engine::Component {
  ENGINE_COMPONENT(WorldObjectPositionController)

 public:
  ScreenAnchor anchor = ScreenAnchor::MIDDLE_CENTER;
  engine::Vec3 offsetPosition;  // world units subtracted from the anchor point; z unused

  void Start() override;
};
