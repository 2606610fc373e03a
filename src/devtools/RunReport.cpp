#include "devtools/RunReport.h"

#include <cmath>

#include "gameplay/GameController.h"
#include "hud/HealthBar.h"
#include "util/TextUtil.h"

namespace {

// Toward zero, and never "-0" for a health just below zero.
std::string Truncated(float value) {
  if (!std::isfinite(value)) return TextUtil::ShortestText(value);
  const float whole = std::trunc(value);
  return whole == 0 ? "0" : TextUtil::ShortestText(whole);
}

}  // namespace

std::optional<std::string> RunReport::PlayLine() {
  const GameController* game = GameController::THIS.get();
  if (!game) return std::nullopt;
  return PlayLine(*game);
}

std::string RunReport::PlayLine(const GameController& game) {
  const HealthBar* bar = game.healthBar.get();
  return "play: state " + std::string(GameController::GameStateName(game.gameState())) + " score " +
         std::to_string(game.score) + " combo " + std::to_string(game.combo) + " perfect " +
         std::to_string(game.perfectCount) + " good " + std::to_string(game.goodCount) + " cool " +
         std::to_string(game.coolCount) + " bad " + std::to_string(game.badCount) + " miss " +
         std::to_string(game.missCount) + " health " + Truncated(bar ? bar->currentHealth : 0) + "/" +
         TextUtil::ShortestText(bar ? bar->MAX_HEALTH : 0);
}
