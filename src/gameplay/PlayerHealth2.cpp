/*
 * Keeps the whole-number health and reacts to its changes. SetHP and Change both end in
 * ApplyHealth, which checks the game state, clamps, fires the ranges and then tests for defeat.
 * Start and RecoverFull evaluate the ranges directly and so never start the end sequence.
 */
#include "gameplay/PlayerHealth2.h"

#include <algorithm>

#include "app/GameStatic.h"
#include "gameplay/GameController.h"

namespace {

GameController* PlayingGame() {
  GameController* game = GameStatic::ins ? GameStatic::ins->gameController.get() : nullptr;
  return game && game->isPlaying() ? game : nullptr;
}

}  // namespace

void PlayerHealth2::Start() {
  ins = engine::Ref<PlayerHealth2>(this);
  EvaluateHealthTriggers();
}

void PlayerHealth2::SetHP(int value) { ApplyHealth(value); }

// From 20, a delta of -25 sums to -5, is clamped to 0, and ApplyHealth then calls PreGameOver.
void PlayerHealth2::Change(int delta) {
  // Widened so that a tool's extreme delta cannot overflow the sum.
  const long long sum = static_cast<long long>(currentHealth) + delta;
  ApplyHealth(static_cast<int>(std::clamp<long long>(sum, 0, std::max(0, maxHealth))));
}

void PlayerHealth2::ApplyHealth(int value) {
  GameController* game = PlayingGame();
  if (!game) return;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  currentHealth = std::clamp(value, 0, std::max(0, maxHealth));
  EvaluateHealthTriggers();
  // Read again after the actions have run: one that raises the health above 0 prevents the game
  // over.
  if (currentHealth < 1) game->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
  currentHealth = maxHealth;
  EvaluateHealthTriggers();
}

void PlayerHealth2::EvaluateHealthTriggers() {
  // By index, on a copy of each entry: an action may edit the list.
  for (size_t i = 0; i < listHealthChangeTrigger.size(); ++i) {
    const PlayerHealthChange range = listHealthChangeTrigger[i];
    if (range.minHealth <= currentHealth && currentHealth <= range.maxHealth && range.animationTrigger)
      range.animationTrigger->Trigger();
  }
}

void PlayerHealth2::RemapReferences(const engine::CloneMap& map) {
  for (auto& range : listHealthChangeTrigger) map.Remap(range.animationTrigger);
}
