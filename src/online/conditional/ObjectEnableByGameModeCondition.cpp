/*
 * Comparing the two flags inverts the answer when notInMode is set; without a level controller the
 * result equals notInMode.
 */
#include "online/conditional/ObjectEnableByGameModeCondition.h"

#include <algorithm>

#include "app/LevelController.h"

bool ObjectEnableByGameModeCondition::IsEnabled() {
  const bool inMode = LevelController::ins && std::ranges::find(gameModes, LevelController::ins->gameMode) !=
                                                   gameModes.end();
  return inMode != notInMode;
}
