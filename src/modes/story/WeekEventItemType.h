#pragma once
// The kind of a week event row: it decides only the row's next connector.
#include <cstdint>

enum class WeekEventItemType : int32_t {
  week = 0,
  reward = 1,
};
