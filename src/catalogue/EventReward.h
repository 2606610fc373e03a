#pragma once
// EventReward: one reward of a week event, for clearing week `weekIndex`.
// `rewardId` names the item it unlocks (a character id, or a note theme id
// for ArrowTheme); `rewardName` and `number` are shown and read nowhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/EventRewardType.h"

namespace engine {
class Sprite;
}

struct EventReward {
  int32_t weekIndex = 0;
  EventRewardType rewardType = EventRewardType::MyCharacter;
  std::string rewardId;
  std::string rewardName;
  std::shared_ptr<engine::Sprite> rewardIcon;  // none when the catalogue names none
  int32_t number = 1;  // also when the catalogue omits it

  // True once the week of this reward was received in the event `eventId`
  // (its stored flag above 0; absent reads 0). Flags of events never mix.
  bool IsReceived(std::string_view eventId) const;

  // eventId + "_reward_" + week in decimal.
  static std::string ReceivedKey(std::string_view eventId, int week);
};
