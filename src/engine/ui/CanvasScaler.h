#pragma once
// CanvasScaler: chooses its canvas's scale factor from the screen size.
//  - ConstantPixelSize: scaleFactor as set (1 = one canvas unit per pixel).
//  - ScaleWithScreenSize: the canvas keeps roughly `referenceResolution`
//    canvas units across the screen. With MatchWidthOrHeight the scale is
//    exp(lerp(log(w / refW), log(h / refH), matchWidthOrHeight)): 0 follows
//    the width, 1 the height, values between blend them on a log scale;
//    Expand takes the smaller of the two ratios (the whole reference area
//    stays visible), Shrink the larger.
// The scaler acts on the canvas of its own object; the UI system applies it
// once per frame before layout (and on Canvas::ForceUpdateCanvases).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  // Pixels of a sprite that make one canvas unit at scale 1 (with the
  // sprite's own pixels-per-unit; see Image::SetNativeSize).
  float referencePixelsPerUnit = 100;

  // The scale factor this scaler gives for a screen of `screenSize` pixels.
  float ComputeScaleFactor(Vec2 screenSize) const;
  // Sets the scale factor of the canvas on this object from its pixel size
  // (the screen, or its camera's viewport).
  void Apply();
  void OnEnable() override;
};

}  // namespace engine
