/*
 * Runs the shared row's start first, then overwrites the play state's difficulty with hard.
 */
#include "modes/charactertest/CharacterTestSongUIV2.h"

#include "app/LevelController.h"

void CharacterTestSongUIV2::StartSong() {
  ModeSongUI::StartSong();
  if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = Difficulty::hard;
}
