#pragma once
// GameClock: the source of "now" for the daily login bonus, and the two
// developer operations that store or clear a clock offset.
//
// The offset is only stored (as 100-nanosecond ticks in decimal text under
// "debug-offset-time"); Now() never adds it, so the developer commands leave
// the clock that the login bonus sees unchanged. Times are the wall clock's
// local date and time, whole seconds, so an offset is a whole number of
// seconds in ticks.
#include <cstdint>
#include <string_view>

#include "engine/time/WallClock.h"

class GameClock {
 public:
  GameClock() = delete;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // The progress store's key of the offset (PlayerDataPrefs names it too).
  static constexpr std::string_view kDebugOffsetTimeKey = "debug-offset-time";

  // The device's local date and time.
  static engine::DateTime Now();
  // Stores `target` minus the local time now, in ticks (negative for a past target).
  static void SetDebugTime(const engine::DateTime& target);
  // Stores the empty text: no offset.
  static void ClearDebugTime();
  // Stores `text` as the offset, unchanged: the one write of the key.
  static void StoreDebugOffset(std::string_view text);
};
