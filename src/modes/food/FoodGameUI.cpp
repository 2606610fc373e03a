/*
 * Fills the HUD text from the game's current plate and widens the base's pause rule; both read
 * foodGame, which cloning must remap.
 */
#include "modes/food/FoodGameUI.h"

#include "catalogue/Song.h"
#include "modes/food/Disk.h"
#include "modes/food/FoodGameController.h"

void FoodGameUI::UpdateScoreInfo() {
  const FoodGameController* game = foodGame.get();
  if (!textInfo || !game || !game->currentDisk || !game->currentDisk->song) return;
  const Song& song = *game->currentDisk->song;
  scoreLine_.clear();
  scoreLine_.append(song.songName).append(" | Speed:x");
  AppendOneDecimal(scoreLine_, game->GetSpeedRate());
  scoreLine_.append("\n ");
  AppendScoreAndCounts(*game);
  textInfo->text = scoreLine_;
}

bool FoodGameUI::CanOpenPausePanel(const GameController& game) const {
  if (GameUI::CanOpenPausePanel(game)) return true;
  const FoodGameController* food = foodGame.get();
  // Comparing addresses limits this extra case to the bound food game, and since a null foodGame
  // never equals &game, the later call needs no check.
  return food == &game && game.gameState() == GameController::GameState::PREPARING && !food->IsSongInProgress();
}

void FoodGameUI::RemapReferences(const engine::CloneMap& map) {
  GameUI::RemapReferences(map);
  map.Remap(foodGame);
}
