#pragma once
// EventWeekSetting: how one week of an event is played.
#include <cstdint>
#include <string>

#include "app/Difficulty.h"

struct EventWeekSetting {
  int32_t index = 0;
  std::string weekName;
  Difficulty hardMode = Difficulty::easy;
};
