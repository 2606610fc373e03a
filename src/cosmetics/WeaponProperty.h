#pragma once
// WeaponProperty: how a weapon model sits on a character when the weapon
// panel shows it: a uniform scale and offsets of position, rotation and
// scale, with its description. The weapon's name is the model object's name
// with every "-" read as a space.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class WeaponProperty : public engine::Component {
  ENGINE_COMPONENT(WeaponProperty)

 public:
  float scale = 1.0f;
  engine::Vec3 offsetPosition{0, 0, 0};
  engine::Vec3 offsetRotation{0, 0, 0};
  engine::Vec3 offsetScale{1, 1, 1};
  std::string description;

  std::string weaponName() const;
  // `id` with every "-" replaced by a space; the weapon cells' display name too.
  static std::string DisplayName(std::string id);
};
