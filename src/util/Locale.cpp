/*
 * Formats and parses dates, maps the case of single code points and keeps one shared number
 * format. The date-time parsers build on each other: the day-first form is rearranged into the
 * general one, which leaves its first 16 characters to the engine and reads the seconds itself.
 * The number format is shared state without a lock, so callers must not change it while another
 * thread reads it.
 */
#include "util/Locale.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/World.h"

namespace {

// A function-local static is built on the first call, so code that runs during static
// initialisation can use it as well.
NumberFormat& CurrentNumberFormat() {
  static NumberFormat format;
  return format;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Locale::ResetToInvariant(); });
  return true;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The Vietnamese block of Latin Extended Additional: capitals at even code points.
constexpr char32_t kVietFirst = 0x1EA0, kVietLast = 0x1EF9;

}  // namespace

const NumberFormat& Locale::numberFormat() { return CurrentNumberFormat(); }
void Locale::SetNumberFormat(NumberFormat format) { CurrentNumberFormat() = std::move(format); }
void Locale::ResetToInvariant() { CurrentNumberFormat() = NumberFormat{}; }

std::string Locale::FormatShortDate(const engine::DateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.month, t.day, t.year);
  return buf;
}

std::optional<engine::DateTime> Locale::ParseShortDate(std::string_view text) {
  // The fixed length keeps a caller's own time part out before midnight is appended.
  if (text.size() != 10) return std::nullopt;
  return engine::ParseInvariantMinute(std::string(text) + " 00:00");
}

std::string Locale::FormatGeneralDateTime(const engine::DateTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, ":%02d", t.second);
  return engine::FormatInvariantMinute(t) + buf;
}

std::optional<engine::DateTime> Locale::ParseGeneralDateTime(std::string_view text) {
  // The engine's minute form, then ":ss".
  if (text.size() != 19 || text[16] != ':' || !IsDigit(text[17]) || !IsDigit(text[18])) return std::nullopt;
  auto parsed = engine::ParseInvariantMinute(text.substr(0, 16));
  if (!parsed) return std::nullopt;
  const int second = (text[17] - '0') * 10 + (text[18] - '0');
  // Seconds run from 00 to 59, so a leap second's 60 is refused.
  if (second > 59) return std::nullopt;
  return parsed->AddSeconds(second);
}

std::optional<engine::DateTime> Locale::ParseDayFirstDateTime(std::string_view text) {
  // The general form with the day and the month trading places.
  if (text.size() != 19 || text[2] != '/') return std::nullopt;
  std::string monthFirst(text);
  // Swaps characters 0-1 with 3-4 and leaves the slash between them: 25/12/2024 becomes
  // 12/25/2024.
  std::swap_ranges(monthFirst.begin(), monthFirst.begin() + 2, monthFirst.begin() + 3);
  return ParseGeneralDateTime(monthFirst);
}

char32_t Locale::ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 32;  // not the multiplication sign
  // Must come before the parity rule, which would turn 0x130 into 0x131.
  if (c == 0x130) return U'i';
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 0 ? c + 1 : c;
  // Here the capitals are odd: 0x139 becomes 0x13A, while 0x13A stays.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  if (c >= kVietFirst && c <= kVietLast && c % 2 == 0) return c + 1;
  return c;
}

char32_t Locale::ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 32;  // not the division sign
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return U'I';
  // One way only: ToLower turns S into s, never back into 0x17F.
  if (c == 0x17F) return U'S';
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 1 ? c - 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
  if (c == 0x1A1 || c == 0x1B0) return c - 1;
  if (c >= kVietFirst && c <= kVietLast && c % 2 == 1) return c - 1;
  return c;
}
