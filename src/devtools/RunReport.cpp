#include "devtools/RunReport.h"

#include <charconv>
#include <cmath>

#include "gameplay/GameController.h"
#include "hud/HealthBar.h"

namespace {

std::string Shortest(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Toward zero, and never "-0" for a health just below zero.
std::string Truncated(float value) {
  if (!std::isfinite(value)) return Shortest(value);
  const float whole = std::trunc(value);
  return whole == 0 ? "0" : Shortest(whole);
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
         Shortest(bar ? bar->MAX_HEALTH : 0);
}
