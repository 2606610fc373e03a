/*
 * Turns a lane number or a target transform into one tween of the owner's position; the lane entry
 * looks the number up in the running game's box list and hands the result to the general move.
 */
#include "gameplay/MoveToLane.h"

#include <string>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/GameController.h"

void MoveToLane::MoveToTarget(engine::Transform* target) {
  if (!target) return;
  const engine::Vec3 own = transform()->position();
  const engine::Vec3 goal = target->position();
  // An unselected axis ends where it already is: from (0, 2, 5) to a target at (3, 7, 1), mask (1,
  // 0, 0) gives (3, 2, 5).
  const engine::Vec3 end{isMoved.x > 0 ? goal.x : own.x, isMoved.y > 0 ? goal.y : own.y,
                         isMoved.z > 0 ? goal.z : own.z};
  engine::DoMove(transform(), end, timeMove).SetEase(ease);
}

void MoveToLane::MoveToLaneX(int lane) {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  if (!game) return;
  // The range test must precede the indexing; an entry in range may still be empty.
  const bool known = lane >= 0 && lane < static_cast<int>(game->defaulBoxPos.size()) && game->defaulBoxPos[lane];
  if (!known) {
    if (!warnedLane_)
      engine::Log::Warning("MoveToLane on " + gameObject()->name() + ": no lane " + std::to_string(lane));
    warnedLane_ = true;
    return;
  }
  MoveToTarget(game->defaulBoxPos[lane].get());
}
