#pragma once
// LuckyStarItemController: the falling star's controller, whose spawn chance
// rises as the player's health falls: above percentHp1 percent of the full
// health probability_hp1, above percentHp2 probability_hp2, otherwise
// probability_hp3 (a health exactly at a threshold takes the higher chance).
// Outside a game, or without a health bar, the chance is 0.
#include <cstdint>

#include "rewards/lucky/LuckyItemController.h"

class LuckyStarItemController : public LuckyItemController {
  ENGINE_COMPONENT(LuckyStarItemController)

 public:
  int32_t percentHp1 = 0;
  int32_t percentHp2 = 0;
  int32_t probability_hp1 = 2;
  int32_t probability_hp2 = 5;
  int32_t probability_hp3 = 10;

  int32_t GetSpawnProbability() override;
};
