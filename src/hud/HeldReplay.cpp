/*
 * Looks the running game up again after the wait, because it may have gone meanwhile.
 */
#include "hud/HeldReplay.h"

#include "hud/RunningGame.h"

engine::Routine ReplayAfterHeldLoad(float seconds) {
  if (GameController* game = RunningGame()) game->StartLoadNextLevel();
  co_await engine::WaitForSeconds(seconds);
  if (GameController* game = RunningGame()) game->ReplayLevel();
}
