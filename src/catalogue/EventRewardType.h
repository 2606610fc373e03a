#pragma once
// What an event reward gives. The numbers come with the catalogue data.
#include <cstdint>

enum class EventRewardType : int32_t {
  MyCharacter = 0,
  Companion = 1,
  OpponentCharacter = 2,
  ArrowTheme = 3,
};
