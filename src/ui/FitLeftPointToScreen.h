#pragma once
// FitLeftPointToScreen: in Start, scales its object so that `leftPoint`,
// `padding` world units further out, reaches the left edge of the screen
// seen by an orthographic main camera: the local scale is multiplied on all
// three axes by k = half / (padding + |leftPoint world x|), where half =
// orthographic size x screen width / screen height is the visible
// half-width. Done once.
//
// A divisor of 0 or below, a missing left point, a missing main camera or a
// screen of zero height leaves the scale as it is and logs one warning.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class FitLeftPointToScreen : public engine::Component {
  ENGINE_COMPONENT(FitLeftPointToScreen)

 public:
  engine::Ref<engine::Transform> leftPoint;
  float padding = 0;  // world units added to the left point's distance

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
