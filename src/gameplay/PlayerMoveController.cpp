/*
 * Moves a target by joystick in fixed steps. Update reads the stick, GetMoveDirection stretches
 * the deflection to a full step, and ClampLowerFirst limits each axis before a single position
 * write. No speed or momentum carries over between frames.
 */
#include "gameplay/PlayerMoveController.h"

#include <cmath>

#include "engine/core/CloneMap.h"

namespace {

float ClampLowerFirst(float value, float lower, float upper) {
  if (value < lower) return lower;
  return value > upper ? upper : value;
}

}  // namespace

engine::Vec3 PlayerMoveController::GetMoveDirection(float horizontal, float vertical) {
  // Past this test the larger axis is not zero, so neither division below can divide by zero.
  if (horizontal == 0 && vertical == 0) return {0, 0, 0};
  if (std::abs(horizontal) >= std::abs(vertical)) {
    const float s = horizontal > 0 ? 1.0f : -1.0f;
    // Multiplying by s cancels the divisor's sign, so vertical keeps its own: (-0.5, 0.25) gives
    // (-1, 0.5).
    return {s, s * vertical / horizontal, 0};
  }
  const float t = vertical > 0 ? 1.0f : -1.0f;
  return {horizontal * t / vertical, t, 0};
}

void PlayerMoveController::Update() {
  if (!canMove) return;
  const engine::Joystick* stick = inputControl.get();
  engine::Transform* moved = target.get();
  const engine::Transform* lower = boundaryTransform1.get();
  const engine::Transform* upper = boundaryTransform2.get();
  if (!stick || !moved || !lower || !upper) return;
  const engine::Vec3 direction = GetMoveDirection(stick->Horizontal(), stick->Vertical());
  const engine::Vec3 at = moved->position();
  const engine::Vec3 low = lower->position();
  const engine::Vec3 high = upper->position();
  // The clamp also runs with a released stick, so a target outside the corners is brought back
  // without any input.
  moved->set_position({ClampLowerFirst(at.x + direction.x * moveSpeed, low.x, high.x),
                       ClampLowerFirst(at.y + direction.y * moveSpeed, low.y, high.y), at.z});
}

void PlayerMoveController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(inputControl);
  map.Remap(target);
  map.Remap(boundaryTransform1);
  map.Remap(boundaryTransform2);
}
