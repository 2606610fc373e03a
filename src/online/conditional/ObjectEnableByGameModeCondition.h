#pragma once
// ObjectEnableByGameModeCondition: holds when the current game mode is in
// `gameModes`, or, with `notInMode`, when it is not. Without a level
// controller the mode counts as in no list.
#include <vector>

#include "app/GameMode.h"
#include "online/conditional/BaseObjectEnableCondition.h"

class ObjectEnableByGameModeCondition : public BaseObjectEnableCondition {
  ENGINE_COMPONENT(ObjectEnableByGameModeCondition)

 public:
  std::vector<GameMode> gameModes;
  bool notInMode = false;

  bool IsEnabled() override;
};
