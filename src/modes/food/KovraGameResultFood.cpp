/*
 * Narrows the result panel to replay and home, then runs a timed reveal of the plate and score
 * lines, having stored the best plate count first.
 */
#include "modes/food/KovraGameResultFood.h"

#include <algorithm>

#include "app/GameMode.h"
#include "app/LevelController.h"
#include "hud/DataTransaction.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

std::string KovraGameResultFood::PlatesLine(int plates, int best) {
  return "\nDisk:" + std::to_string(plates) + " - <color=#FBEF73>Best : " + TextUtil::FormatScore(best) + "</color>";
}

void KovraGameResultFood::UpdateButtons() {
  SetShown(btnUnlockAndNext, false);
  SetShown(btnUnlockAndReplay, false);
  SetShown(btnReplay, true);
  SetShown(btnHome, true);
  SetShown(btnNext, false);
}

engine::Routine KovraGameResultFood::ShowResultCor() {
  const LevelController* level = LevelController::ins.get();
  const int score = level ? level->currentScore : 0;
  const int plates = DataTransaction::Instance()->totalDisk;
  // Taking the larger value shows a new record even when the stored one is still lower; this
  // routine only reads the mode score and writes the plate best alone.
  const int modeHigh = std::max(PlayerDataPrefs::GetHighScore(GameMode::Food, kModeScoreId), score);
  const int bestPlates = std::max(PlayerDataPrefs::GetHighScore(GameMode::Food, kBestPlatesId), plates);
  PlayerDataPrefs::UpdateHighScore(GameMode::Food, kBestPlatesId, bestPlates);
  // Both texts are fixed before the first wait, so later changes to the run's totals cannot alter
  // them.
  const std::string lines[] = {PlatesLine(plates, bestPlates), ScoreLine(score, modeHigh)};

  if (engine::Text* text = txtResult.get()) text->text = "";
  co_await engine::WaitForSeconds(kLineSeconds);
  for (const std::string& line : lines) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kRevealSound), "", -1);
    if (engine::Text* text = txtResult.get()) text->text += line;
    co_await engine::WaitForSeconds(kLineSeconds);
  }
  // Reached three kLineSeconds after the start: one wait before the lines and one after each.
  isFinished = true;
}
