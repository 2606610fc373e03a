/*
 * Passes the match kept in DataTransaction to the result panel; without a DataTransaction it
 * passes null, which makes the panel show its buttons alone.
 */
#include "modes/two-player/TwoJiverGameResultController.h"

#include <memory>

#include "hud/DataTransaction.h"
#include "modes/two-player/TwoPlayerMatch.h"

void TwoJiverGameResultController::ShowGameResult() {
  TwoJiverGameResult* panel = twoJiverGameResult.get();
  if (!panel) return;
  DataTransaction* handOver = DataTransaction::Instance();
  panel->Show(handOver ? handOver->twoJiverGamePlay : nullptr);
}

void TwoJiverGameResultController::RemapReferences(const engine::CloneMap& map) {
  GameResultSceneController::RemapReferences(map);
  map.Remap(twoJiverGameResult);
}
