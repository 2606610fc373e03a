/*
 * Builds canvases that scale from one shared reference size. Both factories let the engine create
 * the canvas, then configure the CanvasScaler found on its object, so they depend on NewCanvas
 * attaching one. They differ in how a screen of another shape is fitted.
 */
#include "ui/ScreenCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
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

engine::Canvas* ScreenCanvas::NewInFrontOf(const std::string& name, engine::Camera* camera, int sortingOrder) {
  engine::Canvas* canvas = engine::NewCanvas(name, engine::RenderMode::ScreenSpaceCamera, sortingOrder);
  canvas->worldCamera = camera;
  auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReferenceResolution;
  // Expand follows the tighter axis: at 960x540 the ratios are 1.78 and 0.5625, so the scale is
  // 0.5625.
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}
