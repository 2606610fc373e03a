#pragma once
// ExitGamePopupView: builds an ExitGamePopup with its view under a canvas:
//
//   "ExitGamePopup": ExitGamePopup
//     "gShow" (inactive): a full-screen dim backdrop that takes touches,
//       a panel with the question and two buttons, "Yes" (btnYes, left,
//       at kYesPosition) and "No" (btnNo, right, at kNoPosition)
//
// Positions are canvas units from the canvas centre.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class ExitGamePopup;

class ExitGamePopupView {
 public:
  ExitGamePopupView() = delete;

  static constexpr engine::Vec2 kYesPosition{-110, -60};
  static constexpr engine::Vec2 kNoPosition{110, -60};

  static ExitGamePopup* Build(engine::Transform* canvas);
};
