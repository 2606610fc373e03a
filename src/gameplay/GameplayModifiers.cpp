/*
 * Turns the boost flags into multipliers and clears them, on request or through a reset hook
 * registered during static initialisation.
 */
#include "gameplay/GameplayModifiers.h"

#include "app/GameConstants.h"
#include "engine/core/World.h"

namespace {
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameplayModifiers::ClearAll(); });
  return true;
}();
}  // namespace

float GameplayModifiers::GetHealthFactor() { return isHealthBoost ? GameConstants::BOOST_HEALTH_FACTOR : 1.0f; }

// Opposite boosts multiply instead of cancelling: with both on the factor is 0.8 x 2 = 1.6.
float GameplayModifiers::GetSpeedFactor() {
  return (isSpeedDown ? GameConstants::BOOST_SPEED : 1.0f) * (isSpeedUp ? GameConstants::BOOST_SPEED_FACTOR : 1.0f);
}

void GameplayModifiers::ClearAll() {
  isHealthBoost = isSpeedDown = isSpeedUp = isGhostTap = isLuckyStarBoost = false;
}
