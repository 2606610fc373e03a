#pragma once
// CanvasScaleMatchModifier: sits next to a canvas scaler and chooses whether
// the canvas scales to the screen's width (match 0) or height (match 1). A
// screen narrower than the design size keeps the full design width; a wider
// one keeps the full design height: match 1 exactly when
// referenceSize.y > h x referenceSize.x / w, in single precision with the
// multiplication first, so a screen of exactly the design aspect (ties)
// keeps 0. Every canvas is then brought up to date at once.
//
// The match is chosen once, when the component is created (Awake). Only the
// width is compared with the last choice: a second ApplyMatch with the same
// width changes nothing, whatever the height (a width of 0 neither). Without a canvas scaler on the
// object nothing is set and one warning is logged. The editor-only view
// size of other engines does not exist here: the screen is the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

class CanvasScaleMatchModifier : public engine::Component {
  ENGINE_COMPONENT(CanvasScaleMatchModifier)

 public:
  // 640 x (640 x 16 / 9 in single precision).
  engine::Vec2 referenceSize{640.0f, 1137.77783203125f};
  float lastWidth = 0;  // the screen width the match was last chosen for
  engine::Ref<engine::CanvasScaler> scaler;

  // The screen's width and height in pixels.
  static engine::Vec2 GetScreenSize();
  void ApplyMatch();

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
