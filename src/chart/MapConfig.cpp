#include "chart/MapConfig.h"

#include "gameplay/MapData.h"

void MapConfig::ApplyTo(MapData& mapData) const {
  if (enemyDamage != -1) mapData.enemyDamage = enemyDamage;
  if (minHPRemainWhenEnemyDamage != -1) mapData.minHPRemainWhenEnemyDamage = minHPRemainWhenEnemyDamage;
}
