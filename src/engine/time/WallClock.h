#pragma once
// WallClock: the calendar date and time (local and UTC), fakeable for tests,
// and the invariant "MM/dd/yyyy HH:mm" format used for stored timestamps.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar moment broken into fields (no time zone attached).
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;  // 0 = Sunday; 1970-01-01 was a Thursday
  auto operator<=>(const DateTime&) const = default;

  // Seconds since 1970-01-01 00:00 of these fields read as UTC.
  int64_t ToUnixSeconds() const;
  static DateTime FromUnixSeconds(int64_t seconds);
  DateTime AddSeconds(int64_t seconds) const { return FromUnixSeconds(ToUnixSeconds() + seconds); }
  DateTime AddDays(int days) const { return AddSeconds(int64_t(days) * 86400); }
  DateTime Date() const;  // midnight of the same day
};

class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  // Tests: freeze the clock at a UTC moment, with the local offset in minutes.
  static void Fake(DateTime utc, int localOffsetMinutes = 0);
  static void Advance(int64_t seconds);  // moves a faked clock
  static void Unfake();
  static bool isFaked();
};

// "MM/dd/yyyy HH:mm", invariant (no locale), e.g. "03/07/2026 09:05".
std::string FormatInvariantMinute(const DateTime& t);
// Parses that format; anything else gives nothing.
std::optional<DateTime> ParseInvariantMinute(std::string_view text);

}  // namespace engine
