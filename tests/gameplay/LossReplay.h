#pragma once
// How long the game scene's pre-game-over replay runs after a loss with
// nothing recorded (1 s of game time at half speed, then 0.5 s), with the
// game's one-frame delay before it and a frame's margin. A test that acts
// on a lost game (the lose sequence, a revival) waits this long first, as
// the game-over screen does.
#include "hud/PreGameOverController.h"

namespace gameplay_test {

inline constexpr double kLossReplaySeconds =
    2 * PreGameOverController::kDefaultSlowSeconds + PreGameOverController::kDefaultPause + 2.0 / 60;

}  // namespace gameplay_test
