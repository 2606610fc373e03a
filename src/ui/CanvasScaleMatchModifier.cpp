/*
 * Chooses the match value of the canvas scaler on the same object from the screen's shape, once on
 * waking, and then refreshes the canvases.
 */
#include "ui/CanvasScaleMatchModifier.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

engine::Vec2 CanvasScaleMatchModifier::GetScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void CanvasScaleMatchModifier::Awake() {
  scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) {
    engine::Log::Warning("CanvasScaleMatchModifier on '" + gameObject()->name() +
                         "' has no canvas scaler beside it; the match is left alone.");
    return;
  }
  ApplyMatch();
}

void CanvasScaleMatchModifier::ApplyMatch() {
  engine::CanvasScaler* target = scaler.get();
  if (!target) return;
  const engine::Vec2 screen = GetScreenSize();
  // The width test also guards the division below.
  if (screen.x == lastWidth || screen.x <= 0) return;
  lastWidth = screen.x;
  // The screen's height at the design width: 1000 x 2000 gives 1280, above 1137.78, so match 0;
  // 1600 x 1200 gives 480, so match 1.
  const float scaledHeight = screen.y * referenceSize.x / screen.x;
  target->matchWidthOrHeight = referenceSize.y > scaledHeight ? 1.0f : 0.0f;
  engine::Canvas::ForceUpdateCanvases();
}

void CanvasScaleMatchModifier::RemapReferences(const engine::CloneMap& map) { map.Remap(scaler); }
