#pragma once
// PlayerHealthChange: one range of the whole-number player health (both
// ends included) and the action fired while the health lies in it.
#include "engine/core/Ref.h"
#include "ui/DoTrigger.h"

struct PlayerHealthChange {
  int minHealth = 0;
  int maxHealth = 0;
  engine::Ref<DoTrigger> animationTrigger;
};
