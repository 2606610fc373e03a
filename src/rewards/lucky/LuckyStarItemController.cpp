/*
 * Turns the player's current health, looked up through GameStatic, into the star's spawn chance.
 */
#include "rewards/lucky/LuckyStarItemController.h"

#include "app/GameStatic.h"
#include "gameplay/GameController.h"
#include "hud/HealthBar.h"

int32_t LuckyStarItemController::GetSpawnProbability() {
  const GameStatic* statics = GameStatic::ins.get();
  const GameController* game = statics ? statics->gameController.get() : nullptr;
  const HealthBar* bar = game ? game->healthBar.get() : nullptr;
  if (!bar || bar->MAX_HEALTH <= 0) return 0;
  // With MAX_HEALTH 200 and 100 left this is 50, which is not above a percentHp1 of 50 and so
  // gives probability_hp2.
  const float health = bar->currentHealth * 100.0f / bar->MAX_HEALTH;
  if (health > static_cast<float>(percentHp1)) return probability_hp1;
  if (health > static_cast<float>(percentHp2)) return probability_hp2;
  return probability_hp3;
}
