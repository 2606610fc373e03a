#pragma once
// Locale: the one process-wide setting for the number, date and casing forms
// the game's texts use. The engine has no locale service, so util keeps
// this one, invariant by default:
//   - numbers: group separator ",", groups of three digits;
//   - short date "MM/dd/yyyy", general date-time "MM/dd/yyyy HH:mm:ss"
//     (the short date, a space, the long time), each with a strict parser,
//     and a strict parser of the day-first date-time "dd/MM/yyyy HH:mm:ss"
//     that developers type;
//   - casing: the simple case mapping of Latin letters (ASCII, Latin-1,
//     Latin Extended-A, and the Vietnamese letters of Latin Extended-B and
//     Latin Extended Additional), with no Turkic rule: "i" and "I" always
//     pair, as in the invariant culture.
// Only the number format can be changed (tests switch the separator to ".");
// each new World starts from the invariant setting again.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

struct NumberFormat {
  std::string groupSeparator = ",";
  int groupSize = 3;  // 0 or less: no grouping
};

class Locale {
 public:
  static const NumberFormat& numberFormat();
  static void SetNumberFormat(NumberFormat format);
  static void ResetToInvariant();

  static std::string FormatShortDate(const engine::DateTime& t);
  static std::optional<engine::DateTime> ParseShortDate(std::string_view text);
  static std::string FormatGeneralDateTime(const engine::DateTime& t);
  static std::optional<engine::DateTime> ParseGeneralDateTime(std::string_view text);
  static std::optional<engine::DateTime> ParseDayFirstDateTime(std::string_view text);

  // One code point; anything outside the mapped letters comes back unchanged.
  static char32_t ToLower(char32_t c);
  static char32_t ToUpper(char32_t c);
};
