/*
 * Derives a scale factor from the canvas's pixel size and writes it to the root canvas on the same
 * object; nested canvases are left alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Keeps zero or negative sizes out of the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float wr = screen.x / referenceResolution.x;
  float hr = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(wr, hr);
    case ScreenMatchMode::Shrink:
      return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float m = Clamp01(matchWidthOrHeight);
      // For 1600x600 against 800x600 the ratios are 2 and 1; a match of 0.5 gives about 1.41,
      // where a linear blend would give 1.5.
      return std::exp(Lerp(std::log(wr), std::log(hr), m));
    }
  }
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->scaleFactor = ComputeScaleFactor(canvas->pixelRect().size());
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
  Canvas* canvas = GetComponent<Canvas>();
  if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
    if (World* w = world()) w->Service<UISystem>().FitRoot(*canvas);
}

}  // namespace engine
