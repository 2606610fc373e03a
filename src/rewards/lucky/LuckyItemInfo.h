#pragma once
// LuckyItemInfo: the settings of one kind of lucky item, as its controller
// holds them and hands them to every item it generates. The record has no
// defaults of its own; the game scene's builder fills it in.
#include <cstdint>

#include "engine/core/Ref.h"
#include "rewards/lucky/LuckyItemKind.h"

class LuckyItem;

struct LuckyItemInfo {
  LuckyItemKind type = LuckyItemKind::LuckyStar;
  int32_t numberItemMax = 0;      // items over the controller's life; -1: no limit
  int32_t probabilityActive = 0;  // percent, for the base spawner
  float timeActivating = 0;       // seconds of real time
  engine::Ref<LuckyItem> itemPrefab;
  float scoreBoostRate = 0;       // added to the score multiplier while activating
  bool isNotLoseHpWhenTouchWrong = false;
  bool isNotLoseHPWhenMissNote = false;
};
