#include "ui/ScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFactory.h"

engine::Canvas* ScreenCanvas::New(const std::string& name) {
  engine::Canvas* canvas = engine::NewCanvas(name);
  auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReferenceResolution;
  scaler->matchWidthOrHeight = 0.5f;
  return canvas;
}
