#pragma once
// SelectGunPanel: the builder of the shooting song list's gun panel and the
// "Guns" button that shows it.
//
//   "GunSelect" (inactive, the whole screen): SelectGunController over
//       "guns/GunsConfig"
//     "Title", "Container" (the gun models), "Guide" (guideText)
//     "Previous", "Next", "Select" (btnSelectGun, "Watch ad"), "Close" (Hide)
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class SelectGunController;

class SelectGunPanel {
 public:
  SelectGunPanel() = delete;

  static constexpr engine::Vec2 kGunsButtonPosition{-222, 330};  // beside the search box

  // Builds the panel and its "Guns" opener under the screen's canvas `root`.
  static SelectGunController* Build(engine::Transform* root);
};
