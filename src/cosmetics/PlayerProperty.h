#pragma once
// PlayerProperty: how the weapon panel's character is placed while it holds
// a weapon: a uniform scale and an offset of its position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PlayerProperty : public engine::Component {
  ENGINE_COMPONENT(PlayerProperty)

 public:
  float scale = 1.0f;
  engine::Vec3 offsetPosition{0, 0, 0};
};
