#pragma once
// MoveToLane: slides its object to a note lane's position (or any target's)
// on the axes its mask selects. Stage content calls it through bound events.
//
// A move reads the target's world position at the call and tweens the
// object's world position there over `timeMove`; a move already running is
// not stopped, a new call simply starts another tween. An axis moves only
// when its `isMoved` component is above 0, so the default mask moves x
// alone and keeps the object's height and depth.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

class MoveToLane : public engine::Component {
  ENGINE_COMPONENT(MoveToLane)

 public:
  float timeMove = 0;
  engine::Ease ease = engine::Ease::Linear;
  engine::Vec3 isMoved{1, 0, 0};

  void MoveToTarget(engine::Transform* target);
  // The running game's lane `lane` (its defaulBoxPos); nothing outside a
  // game. A lane the game lacks is stage data in error: one warning per
  // object, and no move.
  void MoveToLaneX(int lane);

 private:
  bool warnedLane_ = false;
};
