#pragma once
// WeaponSelectPanel: the builder of the customisation view's weapon panel
// (the view's "Weapons" button opens it with WeaponSelect.Open).
//
//   "WeaponSelect" (inactive, the whole screen): WeaponSelect, listDefault
//       ["gun-a"]
//     "Title", "Name" (tName), "Close" (WeaponSelect.Close)
//     "WeaponShow" (tWeaponShow): "Hero", the character (PlayerProperty)
//     "Cells": a horizontal ScrollRect over "Content" (tParentIcon), one
//         cell per weapon: "gun-a" (ad), "long-sword" (ad), "axe" (kAxePrice
//         coins); each cell holds its marks and its model, an object named
//         after the weapon id with its WeaponProperty
//     "Use", "UnlockAds" ("FREE"), "UnlockCoin" (its "Price", tCoinNumber)
#include <string_view>

#include "engine/core/Transform.h"

class WeaponSelect;

class WeaponSelectPanel {
 public:
  WeaponSelectPanel() = delete;

  static constexpr int kAxePrice = 200;
  static constexpr std::string_view kDefaultWeapon = "gun-a";

  // Builds the panel under `root`.
  static WeaponSelect* Build(engine::Transform* root);
};
