/*
 * Implements score formatting, e-mail checking, folding, casing and replacing as plain passes over
 * the text. Folding and casing hand a per-code-point function to Utf8::MapCodePoints, so malformed
 * bytes need no handling here. IsValidEmail splits at the "@" and gives each side to its own
 * checker, the domain side going label by label. FormatScore takes its separator and group size
 * from Locale on each call, while ShortestText never consults the locale.
 */
#include "util/TextUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "util/Locale.h"
#include "util/Utf8.h"

namespace {

struct FoldRow {
  char32_t lower;
  char32_t upper;
  char base;  // lower-case; the capital folds to its upper-case form
};

// The accented Vietnamese letters and their base letters, one base per line.
// clang-format off
constexpr std::array<FoldRow, 67> kFoldRows = {{
    {0x00E1, 0x00C1, 'a'}, {0x00E0, 0x00C0, 'a'}, {0x1EA3, 0x1EA2, 'a'}, {0x00E3, 0x00C3, 'a'},
    {0x1EA1, 0x1EA0, 'a'}, {0x00E2, 0x00C2, 'a'}, {0x1EA5, 0x1EA4, 'a'}, {0x1EA7, 0x1EA6, 'a'},
    {0x1EA9, 0x1EA8, 'a'}, {0x1EAB, 0x1EAA, 'a'}, {0x1EAD, 0x1EAC, 'a'}, {0x0103, 0x0102, 'a'},
    {0x1EAF, 0x1EAE, 'a'}, {0x1EB1, 0x1EB0, 'a'}, {0x1EB3, 0x1EB2, 'a'}, {0x1EB5, 0x1EB4, 'a'},
    {0x1EB7, 0x1EB6, 'a'},
    {0x0111, 0x0110, 'd'},
    {0x00E9, 0x00C9, 'e'}, {0x00E8, 0x00C8, 'e'}, {0x1EBB, 0x1EBA, 'e'}, {0x1EBD, 0x1EBC, 'e'},
    {0x1EB9, 0x1EB8, 'e'}, {0x00EA, 0x00CA, 'e'}, {0x1EBF, 0x1EBE, 'e'}, {0x1EC1, 0x1EC0, 'e'},
    {0x1EC3, 0x1EC2, 'e'}, {0x1EC5, 0x1EC4, 'e'}, {0x1EC7, 0x1EC6, 'e'},
    {0x00ED, 0x00CD, 'i'}, {0x00EC, 0x00CC, 'i'}, {0x1EC9, 0x1EC8, 'i'}, {0x0129, 0x0128, 'i'},
    {0x1ECB, 0x1ECA, 'i'},
    {0x00F3, 0x00D3, 'o'}, {0x00F2, 0x00D2, 'o'}, {0x1ECF, 0x1ECE, 'o'}, {0x00F5, 0x00D5, 'o'},
    {0x1ECD, 0x1ECC, 'o'}, {0x00F4, 0x00D4, 'o'}, {0x1ED1, 0x1ED0, 'o'}, {0x1ED3, 0x1ED2, 'o'},
    {0x1ED5, 0x1ED4, 'o'}, {0x1ED7, 0x1ED6, 'o'}, {0x1ED9, 0x1ED8, 'o'}, {0x01A1, 0x01A0, 'o'},
    {0x1EDB, 0x1EDA, 'o'}, {0x1EDD, 0x1EDC, 'o'}, {0x1EDF, 0x1EDE, 'o'}, {0x1EE1, 0x1EE0, 'o'},
    {0x1EE3, 0x1EE2, 'o'},
    {0x00FA, 0x00DA, 'u'}, {0x00F9, 0x00D9, 'u'}, {0x1EE7, 0x1EE6, 'u'}, {0x0169, 0x0168, 'u'},
    {0x1EE5, 0x1EE4, 'u'}, {0x01B0, 0x01AF, 'u'}, {0x1EE9, 0x1EE8, 'u'}, {0x1EEB, 0x1EEA, 'u'},
    {0x1EED, 0x1EEC, 'u'}, {0x1EEF, 0x1EEE, 'u'}, {0x1EF1, 0x1EF0, 'u'},
    {0x00FD, 0x00DD, 'y'}, {0x1EF3, 0x1EF2, 'y'}, {0x1EF7, 0x1EF6, 'y'}, {0x1EF9, 0x1EF8, 'y'},
    {0x1EF5, 0x1EF4, 'y'},
}};
// clang-format on

char32_t Fold(char32_t c) {
  if (c < 0xC0) return c;  // below every accented letter of the table
  for (const FoldRow& row : kFoldRows) {
    if (c == row.lower) return static_cast<char32_t>(row.base);
    // The table holds lower-case bases only, so the capital is reached by offset: 'd' gives 100 -
    // 97 + 65 = 68, 'D'.
    if (c == row.upper) return static_cast<char32_t>(row.base - 'a' + 'A');
  }
  return c;
}

// --- e-mail -------------------------------------------------------------

bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsLocalChar(char c) {
  static constexpr std::string_view kSigns = "!#$%&'*+/=?^_`{|}~-";
  return IsAsciiAlnum(c) || kSigns.find(c) != std::string_view::npos;
}

// Runs of local characters joined by single full stops.
bool IsValidLocalPart(std::string_view local) {
  if (local.empty() || local.front() == '.' || local.back() == '.') return false;
  char previous = '\0';
  for (char c : local) {
    if (c == '.') {
      if (previous == '.') return false;
    } else if (!IsLocalChar(c)) {
      return false;
    }
    previous = c;
  }
  return true;
}

bool IsValidLabel(std::string_view label) {
  if (label.empty() || !IsAsciiAlnum(label.front()) || !IsAsciiAlnum(label.back())) return false;
  for (char c : label)
    if (!IsAsciiAlnum(c) && c != '-') return false;
  return true;
}

// Two or more labels joined by full stops.
bool IsValidDomain(std::string_view domain) {
  size_t labels = 0;
  size_t start = 0;
  while (true) {
    const size_t dot = domain.find('.', start);
    // For "a.b." the last start equals the size, where substr still succeeds and gives an empty
    // label, which is refused; so is the one between doubled full stops.
    if (!IsValidLabel(domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start)))
      return false;
    ++labels;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return labels >= 2;
}

}  // namespace

namespace TextUtil {

namespace {

// One instantiation per type matters: the float 2.8f gives "2.8", but widened to double first it
// would give a long run starting 2.79999.
template <class Number>
std::string Shortest(Number value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::string FormatScore(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  const double rounded = std::round(value);  // halves away from zero
  // -0.4 rounds to negative zero, which compares equal to 0 and so leaves without a sign.
  if (rounded == 0) return "0";

  // Fixed notation writes the exact integer digits of any finite double, so
  // no conversion to an integer type (which could overflow) is needed.
  char buffer[std::numeric_limits<double>::max_exponent10 + 8];
  // The largest double has 309 integer digits and the buffer holds 316. The sign is left off here
  // so that the grouping below counts digits only.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
  const std::string digits(buffer, written.ptr);

  const NumberFormat& format = Locale::numberFormat();
  std::string out = rounded < 0 ? "-" : "";
  // A group size of 0 or less makes the whole number one group, which also keeps the modulo below
  // from dividing by zero.
  const size_t group = format.groupSize > 0 ? static_cast<size_t>(format.groupSize) : digits.size();
  // The leading group takes the remainder: with groups of 3, 1234567 has 7 % 3 = 1, giving 1, 234,
  // 567. A remainder of 0 means a full first group, as in 123456; otherwise the text would open
  // with a separator.
  const size_t first = digits.size() % group == 0 ? group : digits.size() % group;
  out += digits.substr(0, first);
  for (size_t at = first; at < digits.size(); at += group) {
    out += format.groupSeparator;
    out += digits.substr(at, group);
  }
  return out;
}

bool IsValidEmail(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);  // the one line feed "\Z" allows
  const size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  const std::string_view domain = text.substr(at + 1);
  if (domain.find('@') != std::string_view::npos) return false;
  return IsValidLocalPart(text.substr(0, at)) && IsValidDomain(domain);
}

std::string FoldVietnamese(std::string_view text) { return Utf8::MapCodePoints(text, Fold); }

std::string ToLower(std::string_view text) { return Utf8::MapCodePoints(text, Locale::ToLower); }
std::string ToUpper(std::string_view text) { return Utf8::MapCodePoints(text, Locale::ToUpper); }

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The separator depends on the index, not on joined being empty, so an empty first part keeps
    // its place: "" and "x" with "," give ",x".
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty needle would be found at position 0 forever without start moving.
  if (from.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    // Replacing "aa" by "b" in "aaa" finds one match at 0, moves start to 2 and appends the
    // leftover "a" after the loop: "ba".
    result.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace TextUtil
