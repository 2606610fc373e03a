#pragma once
// KovraGameResultFood: the result panel of a food game. It offers Replay and
// Home only, and reveals two lines a second apart after a second, each with
// "confirmMenu":
//   "\nDisk:<plates> - <color=#FBEF73>Best : <best plates></color>"
//   "\nScore:<score> - <color=#FBEF73>High score: <the mode's high score></color>"
// The plates are DataTransaction::totalDisk; the best is the larger of them
// and the stored best ("high_score_Food_disk"), stored (when higher) before
// the lines appear. The score is the run's, and the high score the larger
// of it and the mode's record (id "mode-story"). The header, coins and the
// other lines of the song result are left as the scene gives them.
#include <string>
#include <string_view>

#include "hud/KovraGameResult.h"

class KovraGameResultFood : public KovraGameResult {
  ENGINE_COMPONENT(KovraGameResultFood)

 public:
  static constexpr std::string_view kBestPlatesId = "disk";
  static constexpr std::string_view kModeScoreId = "mode-story";

  static std::string PlatesLine(int plates, int best);

  void UpdateButtons() override;
  engine::Routine ShowResultCor() override;
};
