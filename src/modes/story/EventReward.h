#pragma once
// EventReward: one reward of a week event, for clearing week `weekIndex`.
#include <cstdint>
#include <memory>
#include <string>

#include "modes/story/EventRewardType.h"

namespace engine {
class Sprite;
}

struct EventReward {
  int32_t weekIndex = 0;
  EventRewardType rewardType = EventRewardType::MyCharacter;
  std::string rewardId;
  std::string rewardName;
  std::shared_ptr<engine::Sprite> rewardIcon;  // none when the catalogue names none
  int32_t number = 0;
};
