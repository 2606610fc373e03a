#pragma once
// PlayerMoveController: moves a target inside the rectangle between two
// corner objects, steered by an on-screen joystick. Only the direction of
// the stick counts: the deflection is stretched until its larger axis is
// ±1, so a slight push moves as far as a full one and a diagonal moves
// along both axes at full step. Every frame while canMove, the target's
// world x and y move by that direction times moveSpeed and are clamped to
// the corners' x and y; z stays. The step is per frame, not per second.
//
// Decisions:
// - A corner pair given in the wrong order (a lower corner above or right of
//   the upper one) pins that axis to the upper corner, as a clamp that
//   checks the lower bound first gives; it never fails.
// - Without the joystick, the target or either corner nothing moves: an
//   unbounded target could leave the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

class PlayerMoveController : public engine::Component {
  ENGINE_COMPONENT(PlayerMoveController)

 public:
  engine::Ref<engine::Joystick> inputControl;
  engine::Ref<engine::Transform> target;
  float moveSpeed = 5;  // world units per frame along the stick's larger axis
  bool canMove = true;
  engine::Ref<engine::Transform> boundaryTransform1;  // lower x and y
  engine::Ref<engine::Transform> boundaryTransform2;  // upper x and y

  // (0, 0, 0) for a released stick; else the deflection over its larger
  // absolute axis: (±1, v / |h|) or (h / |v|, ±1).
  static engine::Vec3 GetMoveDirection(float horizontal, float vertical);

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
