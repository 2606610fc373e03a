/*
 * Derives a weapon's readable name from its object name, so "laser-gun" becomes "laser gun".
 */
#include "cosmetics/WeaponProperty.h"

#include <algorithm>

#include "engine/core/GameObject.h"

std::string WeaponProperty::DisplayName(std::string id) {
  std::replace(id.begin(), id.end(), '-', ' ');
  return id;
}

std::string WeaponProperty::weaponName() const { return DisplayName(gameObject()->name()); }
