#pragma once
// RectTransformUtility: screen points against UI rectangles. The rectangle's
// canvas decides how screen pixels map to it (directly for overlays, through
// the canvas camera otherwise), so callers need not know the camera.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

namespace RectTransformUtility {

// The canvas whose mapping applies to `rect` (its root canvas), or nullptr
// when it is not under a canvas (then screen pixels are taken as world units).
Canvas* CanvasOf(const RectTransform* rect);
Vec3 ScreenToWorld(const RectTransform* rect, Vec2 screen);
Vec2 WorldToScreen(const RectTransform* rect, Vec3 world);
// The point of `rect`'s own plane (local z = 0) that shows at `world`'s x
// and y when seen along z, as an orthographic view shows a turned rectangle
// (pivot at the origin). False when `rect` is null or seen edge on.
bool WorldPointToLocalPointInRectangle(const RectTransform* rect, Vec3 world, Vec2* localPoint);
// The screen point in `rect`'s local space, the same way. False when `rect`
// is null or seen edge on.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2* localPoint);
// The same through a given camera (nullptr: screen pixels are world units,
// as for an overlay canvas), for callers that hold the canvas's camera.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, const Camera* camera,
                                        Vec2* localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3* worldPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen);
// The rectangle's bounding box on the screen.
Rect ScreenRect(const RectTransform* rect);

}  // namespace RectTransformUtility
}  // namespace engine
