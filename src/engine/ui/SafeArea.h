#pragma once
// SafeArea: keeps its RectTransform's anchors on the part of the screen the
// platform reports as safe for content (Screen::safeArea(): clear of notches
// and rounded corners), relative to its canvas's pixel rectangle. It is meant
// for a full-screen child of a canvas; the offsets are left as they are, so a
// child with zero offsets covers exactly the safe area. It re-applies when
// the safe area or the screen size changes (checked each frame).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class SafeArea : public Component {
  ENGINE_COMPONENT(SafeArea)

 public:
  // Anchors that put a rectangle of the canvas's pixel rectangle `pixelRect`
  // on `safeArea` (both in screen pixels).
  static void AnchorsFor(const Rect& safeArea, const Rect& pixelRect, Vec2* anchorMin, Vec2* anchorMax);
  // The safe area in the local space of `canvas`'s root rectangle (canvas
  // units, origin at the rectangle's pivot).
  static Rect InCanvasUnits(const Canvas& canvas);

  void Apply();
  void OnEnable() override;
  void Update() override;

 private:
  Rect lastSafeArea_;
  Rect lastPixelRect_;
};

}  // namespace engine
