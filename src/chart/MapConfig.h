#pragma once
// MapConfig: one difficulty's opponent-damage settings of a stage, an entry
// of MapDataConfigV2::difficultyConfigs. A value of -1 is "not set": the
// stage keeps its own value (or, for minSpeed, no floor applies).
#include <cstdint>

class ChartStage;

class MapConfig {
 public:
  // Health the player loses per opponent hit; used when above 0.
  float enemyDamage = -1;
  // Health below which the opponent's damage does not bring the player.
  int32_t minHPRemainWhenEnemyDamage = -1;
  // Floor of the start note speed, as a multiple of the base speed; used
  // only when above 0. Never written to the stage: the start speed reads it
  // from MapDataConfigV2::GetCurrentConfig itself.
  float minSpeed = -1;

  // Writes enemyDamage and minHPRemainWhenEnemyDamage into the stage, each
  // only when it is not -1.
  void ApplyTo(ChartStage& mapData) const;
};
