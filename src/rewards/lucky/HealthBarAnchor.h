#pragma once
// HealthBarAnchor: where the lucky items meet the HUD health bar. The bar's
// right end (at the height of its pivot) is turned into screen pixels
// through the bar's canvas, then into the world point 110 units in front of
// the main camera, so the anchor is right on any canvas scaling.
#include "engine/core/Math.h"

class GameController;
namespace engine {
class Camera;
}

class HealthBarAnchor {
 public:
  HealthBarAnchor() = delete;

  static constexpr float kDepth = 110;

  // The running game's controller (GameStatic) and the main camera, or null.
  static GameController* Game();
  static engine::Camera* MainCamera();
  // False (and `world` untouched) without a controller, camera or bar.
  static bool Find(engine::Vec3* world);
};
