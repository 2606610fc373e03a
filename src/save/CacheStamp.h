#pragma once
// Cache stamps: "MM/dd/yyyy HH:mm" texts (seconds dropped) that say when a
// cached thing was fetched. Stores compare their age in fractional hours
// with a limit; which clock (local or UTC) is the store's choice.
#include <optional>
#include <string_view>

#include "engine/time/WallClock.h"

namespace CacheStamp {

// Hours from the stamp to `now`; nothing when the text is not a stamp.
inline std::optional<double> AgeHours(std::string_view stamp, const engine::DateTime& now) {
  const auto stamped = engine::ParseInvariantMinute(stamp);
  if (!stamped) return std::nullopt;
  return static_cast<double>(now.ToUnixSeconds() - stamped->ToUnixSeconds()) / 3600.0;
}

}  // namespace CacheStamp
