/*
 * Builds the text by integer arithmetic on milliseconds, so no floating-point formatting takes
 * part.
 */
#include "NumberText.h"

#include <cmath>

namespace chartgen {

std::string SecondsText(int64_t ms) {
  const bool negative = ms < 0;
  // Negating as unsigned also covers INT64_MIN, whose magnitude does not fit int64_t.
  const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(ms) : uint64_t(ms);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 1000);
  uint64_t fraction = magnitude % 1000;
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // 1050 leaves the fraction 50, padded to 050 and trimmed to 05, giving 1.05.
  digits.insert(0, 3 - digits.size(), '0');
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::string DecimalText(double value) { return SecondsText(std::llround(value * 1000.0)); }

}  // namespace chartgen
