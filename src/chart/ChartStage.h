#pragma once
// ChartStage: the part of a stage that charts read and write, the base of
// the game's stage component (MapData). A chart keeps a reference to the
// stage it was loaded for and reads these values when it uses them, so a
// mapping the game swaps in during play is the one the next run applies,
// and a stage that is gone reads as none.
//
// Kept here rather than on the stage class itself so that loading and
// preparing a chart needs nothing of the game that plays it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"

class NoteMappingData;

class ChartStage : public engine::Component {
 public:
  // The built-in charts by difficulty (easy, normal, hard, hell); chart
  // loading takes the entry at the difficulty clamped to the list, and an
  // empty list sends it to the downloaded file or the chart resources.
  std::vector<std::shared_ptr<engine::TextAsset>> noteDatas;
  // Beats before and after a voice note within which a main-chart note
  // decides which side sings it.
  float voiceBpmBefore = 0.5f;
  float voiceBpmAfter = 0.5f;
  // The stage's note mapping; optional. The asset is shared by every stage
  // object that refers to it (a copy of the stage keeps the same asset).
  std::shared_ptr<NoteMappingData> noteMappingData;
  // Health the player loses per opponent hit (times the difficulty's
  // damage ratio); 0 or less: none. A difficulty's MapConfig may set it.
  float enemyDamage = 0;
  // The opponent's damage never takes the player's health below this.
  int32_t minHPRemainWhenEnemyDamage = 0;
};
