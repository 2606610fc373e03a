#pragma once
// GameCounterEvent: one range of a GameCounter, both ends included, and
// the action fired when a new count lands in it.
#include "engine/core/Ref.h"
#include "ui/DoTrigger.h"

struct GameCounterEvent {
  float countMin = 0;
  float countMax = 0;
  engine::Ref<DoTrigger> trigger;

  bool Contains(float count) const { return countMin <= count && count <= countMax; }
};
