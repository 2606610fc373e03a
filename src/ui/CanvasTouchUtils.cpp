/*
 * Turns a touch's screen position into a point that suits the canvas's render mode.
 */
#include "ui/CanvasTouchUtils.h"

#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

engine::Vec3 CanvasTouchUtils::GetTouchPosition(const engine::Canvas* canvas, int touchIndex) {
  if (!canvas) return {};
  const engine::Vec2 screen = engine::Input::GetTouch(touchIndex).position;
  switch (canvas->renderMode) {
    case engine::RenderMode::ScreenSpaceOverlay:
      return {screen.x, screen.y, 0};
    case engine::RenderMode::ScreenSpaceCamera: {
      engine::RectTransform* rect = canvas->rectTransform();
      // The mapping goes from screen to canvas rectangle to world. Without a rectangle, or when
      // the mapping fails, the zero vector is returned, which a caller cannot tell from a real
      // touch at the origin.
      engine::Vec2 local;
      if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                       rect, screen, canvas->worldCamera.get(), &local))
        return {};
      return canvas->transform()->TransformPoint({local.x, local.y, 0});
    }
    case engine::RenderMode::WorldSpace:
      break;
  }
  return {};
}
