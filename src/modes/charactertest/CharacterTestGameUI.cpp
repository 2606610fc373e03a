/*
 * Rewrites the score label from the running game and the current song, building the text in a
 * member buffer that is reused between calls.
 */
#include "modes/charactertest/CharacterTestGameUI.h"

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "hud/RunningGame.h"
#include "util/TextUtil.h"

void CharacterTestGameUI::UpdateScoreInfo() {
  const GameController* game = RunningGame();
  const LevelController* level = LevelController::ins.get();
  const auto song = level ? level->GetCurrentSong() : nullptr;
  if (!textInfo || !game || !song) return;
  scoreLine_.clear();
  scoreLine_.append(song->songName).append(" | Speed:x");
  AppendOneDecimal(scoreLine_, game->GetSpeedRate());
  // Points already banked in the play state are added first: 1200 there and 300 in this run show
  // 1500.
  scoreLine_.append("\n Score:").append(TextUtil::FormatScore(double(level->currentScore) + game->score));
  scoreLine_.append(" | Accuracy:");
  AppendNumber(scoreLine_, game->GetAccuracy());
  scoreLine_.push_back('%');
  textInfo->text = scoreLine_;
}
