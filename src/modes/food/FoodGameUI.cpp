#include "modes/food/FoodGameUI.h"

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "hud/RunningGame.h"
#include "modes/food/Disk.h"
#include "modes/food/FoodGameController.h"
#include "util/TextUtil.h"

void FoodGameUI::UpdateScoreInfo() {
  const auto* game = dynamic_cast<const FoodGameController*>(RunningGame());
  if (!textInfo || !game || !game->currentDisk || !game->currentDisk->song) return;
  const Song& song = *game->currentDisk->song;
  const LevelController* level = LevelController::ins.get();
  scoreLine_.clear();
  scoreLine_.append(song.songName).append(" | Speed:x");
  AppendOneDecimal(scoreLine_, game->GetSpeedRate());
  scoreLine_.append("\n Score:").append(TextUtil::FormatScore(double(level ? level->currentScore : 0) + game->score));
  scoreLine_.append(" | Misses:");
  AppendNumber(scoreLine_, game->missCount);
  scoreLine_.append(" | Accuracy:");
  AppendNumber(scoreLine_, game->GetAccuracy());
  scoreLine_.push_back('%');
  textInfo->text = scoreLine_;
}

bool FoodGameUI::CanOpenPausePanel(const GameController& game) const {
  if (GameUI::CanOpenPausePanel(game)) return true;
  const auto* food = dynamic_cast<const FoodGameController*>(&game);
  return food && game.gameState() == GameController::GameState::PREPARING && !food->IsSongInProgress();
}
