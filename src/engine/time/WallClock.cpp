/*
 * Converts between calendar fields and Unix seconds with integer arithmetic alone, and builds the
 * clock readings and the minute text format on that. Both clock readers consult one process-wide
 * fake state first, which Fake() sets and Unfake() or the world's static reset clears.
 */
#include "engine/time/WallClock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/World.h"

namespace engine {
namespace {

struct FakeState {
  bool faked = false;
  int64_t utcSeconds = 0;
  int offsetMinutes = 0;
};
FakeState& FakeClock() {
  static FakeState s;
  return s;
}
// Runs during static initialisation. The reset reaches the state through FakeClock(), whose local
// static is built on first use, so initialisation order doesn't matter.
const bool kResetRegistered = [] {
  World::RegisterStaticReset([] { FakeClock() = FakeState{}; });
  return true;
}();

// Days from civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the previous one and a leap
  // day comes last.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days before the month, counted from March: April gives (153 + 2) / 5 = 31, May (306 + 2) / 5 =
  // 61.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

int64_t DateTime::ToUnixSeconds() const {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(int64_t s) {
  // Rounds down, so the remainder is never negative: -1 gives day -1 and 86399 seconds, 23:59:59
  // on 1969-12-31.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing. The last day of an era, 146096, becomes 145999 and
  // gives year 399 rather than 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Month 0 is March, so 10 and 11 become January and February, and the year below moves up by one
  // for them.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime t;
  t.year = static_cast<int>(y + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  // The 11 is Thursday's 4 plus 7, which keeps the sum positive before 1970: day -1 gives 10 % 7 =
  // 3, Wednesday.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 0 = Sunday
  return t;
}

DateTime DateTime::Date() const {
  DateTime d = *this;
  d.hour = d.minute = d.second = 0;
  // The round trip also recomputes dayOfWeek from the date fields.
  return FromUnixSeconds(d.ToUnixSeconds());
}

DateTime WallClock::UtcNow() {
  if (FakeClock().faked) return DateTime::FromUnixSeconds(FakeClock().utcSeconds);
  return DateTime::FromUnixSeconds(static_cast<int64_t>(std::time(nullptr)));
}

DateTime WallClock::LocalNow() {
  // The shifted moment is read as if it were UTC: 23:30 with offset 60 gives 00:30 on the next
  // day.
  if (FakeClock().faked) return DateTime::FromUnixSeconds(FakeClock().utcSeconds + FakeClock().offsetMinutes * 60);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.dayOfWeek = local.tm_wday;
  return t;
}

void WallClock::Fake(DateTime utc, int localOffsetMinutes) {
  FakeClock().faked = true;
  FakeClock().utcSeconds = utc.ToUnixSeconds();
  FakeClock().offsetMinutes = localOffsetMinutes;
}

// With no fake in place this changes a number neither reader uses, and the next Fake() overwrites
// it.
void WallClock::Advance(int64_t seconds) { FakeClock().utcSeconds += seconds; }
void WallClock::Unfake() { FakeClock() = FakeState{}; }
bool WallClock::isFaked() { return FakeClock().faked; }

std::string FormatInvariantMinute(const DateTime& t) {
  // Seconds are dropped, so parsing the text back gives the start of that minute.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", t.month, t.day, t.year, t.hour, t.minute);
  return buf;
}

std::optional<DateTime> ParseInvariantMinute(std::string_view text) {
  // Exactly "MM/dd/yyyy HH:mm".
  if (text.size() != 16 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  auto num = [&](size_t at, size_t len, int& out) {
    out = 0;
    for (size_t i = at; i < at + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  DateTime t;
  if (!num(0, 2, t.month) || !num(3, 2, t.day) || !num(6, 4, t.year) || !num(11, 2, t.hour) || !num(14, 2, t.minute))
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59) return std::nullopt;
  // The day has no upper check above; an impossible one rolls into a later month and is caught
  // here, as 02/30/2026 becomes 03/02. The round trip also fills in dayOfWeek.
  DateTime normalised = DateTime::FromUnixSeconds(t.ToUnixSeconds());
  if (normalised.day != t.day || normalised.month != t.month) return std::nullopt;  // e.g. 02/30
  return normalised;
}

}  // namespace engine
