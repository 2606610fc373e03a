#include "modes/food/FoodGameUI.h"

#include "catalogue/Song.h"
#include "hud/RunningGame.h"
#include "modes/food/Disk.h"
#include "modes/food/FoodGameController.h"

void FoodGameUI::UpdateScoreInfo() {
  const auto* game = dynamic_cast<const FoodGameController*>(RunningGame());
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
  const auto* food = dynamic_cast<const FoodGameController*>(&game);
  return food && game.gameState() == GameController::GameState::PREPARING && !food->IsSongInProgress();
}
