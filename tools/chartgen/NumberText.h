#pragma once
// How the chart writers print numbers: the same value always gives the same
// text, never an exponent, and no more digits than the value has.
#include <cstdint>
#include <string>

namespace chartgen {

// Whole milliseconds as seconds: 0 -> "0", 1500 -> "1.5", 1250 -> "1.25".
std::string SecondsText(int64_t ms);
// A decimal rounded to three places: 1.2 -> "1.2", 0 -> "0", -6.25 -> "-6.25".
std::string DecimalText(double value);

}  // namespace chartgen
