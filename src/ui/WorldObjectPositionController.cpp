/*
 * Moves an object once to a place derived from a screen corner. PlacementFor turns the anchor into
 * a corner and a choice of axes; Start converts that corner to world space and writes the chosen
 * axes alone. An axis that is not taken keeps its present value, and the offset does not touch it
 * either.
 */
#include "ui/WorldObjectPositionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

struct Placement {
  bool left, top;  // which screen corner: x = 0 or W, y = H or 0
  bool takeX, takeY;
};

// Returns false and leaves `out` unwritten for MIDDLE_CENTER or a number outside the enumeration,
// so Start ends before it looks for a camera.
bool PlacementFor(ScreenAnchor anchor, Placement* out) {
  switch (anchor) {
    case ScreenAnchor::TOP_LEFT: *out = {true, true, true, true}; return true;
    // `left` is only a filler here, because x is not taken.
    case ScreenAnchor::TOP_CENTER: *out = {true, true, false, true}; return true;
    case ScreenAnchor::TOP_RIGHT: *out = {false, true, true, true}; return true;
    case ScreenAnchor::MIDDLE_LEFT: *out = {true, false, true, false}; return true;
    case ScreenAnchor::MIDDLE_RIGHT: *out = {false, false, true, false}; return true;
    case ScreenAnchor::BOTTOM_LEFT: *out = {true, false, true, true}; return true;
    case ScreenAnchor::BOTTOM_CENTER: *out = {true, false, false, true}; return true;
    case ScreenAnchor::BOTTOM_RIGHT: *out = {false, false, true, true}; return true;
    case ScreenAnchor::MIDDLE_CENTER: break;
  }
  return false;
}

}  // namespace

void WorldObjectPositionController::Start() {
  Placement placement{};
  if (!PlacementFor(anchor, &placement)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("WorldObjectPositionController on '" + gameObject()->name() +
                         "': no main camera; the object stays where it is.");
    return;
  }
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vec3 point =
      camera->ScreenToWorldPoint({placement.left ? 0.0f : w, placement.top ? h : 0.0f, 0.0f});
  engine::Vec3 p = transform()->position();
  // With the corner at world x -5 and an offset of 1, the object lands at -6.
  if (placement.takeX) p.x = point.x - offsetPosition.x;
  if (placement.takeY) p.y = point.y - offsetPosition.y;
  transform()->set_position(p);
}
