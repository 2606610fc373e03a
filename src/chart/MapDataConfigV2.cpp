/*
 * Finds a stage's damage record for a difficulty and completes an unset one on hell before handing
 * out a reference to it.
 */
#include "chart/MapDataConfigV2.h"

#include <algorithm>

#include "app/GameConstants.h"
#include "app/LevelController.h"

MapConfig& MapDataConfigV2::GetCurrentConfig() {
  return GetConfig(LevelController::CurrentDifficulty());
}

MapConfig& MapDataConfigV2::GetConfig(Difficulty difficulty) {
  MapConfig* config = &fresh_;
  if (difficultyConfigs.empty()) {
    fresh_ = MapConfig{};
  } else {
    const int last = static_cast<int>(difficultyConfigs.size()) - 1;
    // With two entries, hard (index 2) reads entry 1; a negative difficulty reads entry 0.
    config = &difficultyConfigs[std::clamp(static_cast<int>(difficulty), 0, last)];
  }
  if (difficulty == Difficulty::hell && config->enemyDamage == -1) {
    config->enemyDamage = static_cast<float>(GameConstants::HELLMED);
    config->minHPRemainWhenEnemyDamage = GameConstants::HELLMEDMH;
    config->minSpeed = static_cast<float>(GameConstants::HELLMMINS);
  }
  return *config;
}
