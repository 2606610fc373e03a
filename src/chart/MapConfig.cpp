/*
 * Lays one difficulty's damage settings over a stage; fields left at -1 change nothing.
 */
#include "chart/MapConfig.h"

#include "chart/ChartStage.h"

void MapConfig::ApplyTo(ChartStage& mapData) const {
  if (enemyDamage != -1) mapData.enemyDamage = enemyDamage;
  if (minHPRemainWhenEnemyDamage != -1) mapData.minHPRemainWhenEnemyDamage = minHPRemainWhenEnemyDamage;
}
