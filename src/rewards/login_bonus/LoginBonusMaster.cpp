/*
 * Decides whether a calendar is running and whether it holds an unclaimed day. IsCurrentAt turns
 * the start and end texts into seconds through BoundSeconds, which relies on the strict parser
 * ParseCalendarTime. HasRewardToClaim ignores the bounds and compares day numbers with the login
 * day in PlayerDataPrefs, so that login day has to be brought up to date first.
 */
#include "rewards/login_bonus/LoginBonusMaster.h"

#include <charconv>

#include "engine/log/Log.h"
#include "save/PlayerDataPrefs.h"

namespace {

// Exactly `width` digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t width) {
  if (at + width > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, since it indexes the table; ParseCalendarTime tests that range before
// it calls this.
int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// " HH:mm" or " HH:mm:ss" (or nothing) from `at` to the end of `text`.
bool ReadTime(std::string_view text, size_t at, engine::DateTime& t) {
  if (at == text.size()) return true;
  if (text[at] != ' ') return false;
  const auto hour = Digits(text, at + 1, 2), minute = Digits(text, at + 4, 2);
  // Digits has checked its own range, but the colon between hour and minute still needs the length
  // test before it is read.
  if (!hour || !minute || at + 3 >= text.size() || text[at + 3] != ':') return false;
  if (*hour > 23 || *minute > 59) return false;
  t.hour = *hour;
  t.minute = *minute;
  // For " 08:30" at 10, `end` is 16: a text of 16 characters is complete, while a longer one must
  // hold exactly ":ss" up to 19. Trailing characters make the whole bound unreadable.
  const size_t end = at + 6;
  if (end == text.size()) return true;
  const auto second = Digits(text, end + 1, 2);
  if (text[end] != ':' || !second || *second > 59 || end + 3 != text.size()) return false;
  t.second = *second;
  return true;
}

}  // namespace

std::optional<engine::DateTime> LoginBonusMaster::ParseCalendarTime(std::string_view text) {
  engine::DateTime t;
  std::optional<int> year, month, day;
  // The separators choose the form, so the month comes first with slashes and the year first with
  // hyphens. The length test keeps the index reads inside the text.
  if (text.size() >= 10 && text[2] == '/' && text[5] == '/') {
    month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
  } else if (text.size() >= 10 && text[4] == '-' && text[7] == '-') {
    year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  } else {
    return std::nullopt;
  }
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysIn(*year, *month))
    return std::nullopt;
  t.year = *year, t.month = *month, t.day = *day;
  if (!ReadTime(text, 10, t)) return std::nullopt;
  return engine::DateTime::FromUnixSeconds(t.ToUnixSeconds());  // fills the weekday
}

std::optional<int64_t> LoginBonusMaster::BoundSeconds(const std::string& text) const {
  const auto parsed = ParseCalendarTime(text);
  if (parsed) return parsed->ToUnixSeconds();
  // Both bounds share this flag, and it is mutable because the check runs from const methods.
  // Repeated queries therefore do not fill the log.
  if (!warned_) {
    warned_ = true;
    engine::Log::Warning("Login bonus: calendar " + id + ": unreadable time '" + text + "'; it is not current");
  }
  return std::nullopt;
}

bool LoginBonusMaster::IsCurrentAt(const engine::DateTime& now) const {
  const int64_t at = now.ToUnixSeconds();
  if (!startTime.empty()) {
    const auto start = BoundSeconds(startTime);
    if (!start || *start > at) return false;
  }
  if (!endTime.empty()) {
    const auto end = BoundSeconds(endTime);
    // An end without a time means 00:00, so the end date itself is already outside the calendar.
    if (!end || *end <= at) return false;
  }
  return true;
}

bool LoginBonusMaster::HasRewardToClaim() const {
  const int32_t loginDay = PlayerDataPrefs::GetLoginDay(id);
  // Earlier unclaimed days still count: at login day 5 with only day 2 unclaimed, the answer is
  // true.
  for (const LoginBonusDayMaster& entry : days)
    if (entry.day <= loginDay && !PlayerDataPrefs::IsLoginBonusClaimed(id, entry.day)) return true;
  return false;
}
