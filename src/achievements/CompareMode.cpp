/*
 * Compares a value with a target by mode and renders the mode as a symbol or as words; a number
 * outside the enum counts as equality in all of them.
 */
#include "achievements/CompareMode.h"

namespace GameExtensions {

namespace {
// Shared by both overloads, so integers are compared as integers and never rounded through float.
// Both orderings are strict: 5 against 5 passes neither MORE_THAN nor LESS_THAN.
template <class V>
bool CompareValues(CompareMode mode, V value, V target) {
  switch (mode) {
    case CompareMode::MORE_THAN:
      return value > target;
    case CompareMode::LESS_THAN:
      return value < target;
    default:
      return value == target;
  }
}
}  // namespace

bool Compare(CompareMode mode, int32_t value, int32_t target) { return CompareValues(mode, value, target); }
bool Compare(CompareMode mode, float value, float target) { return CompareValues(mode, value, target); }

std::string CompareModeSymbol(CompareMode mode, std::string_view colour) {
  const char* symbol = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
  if (colour.empty()) return symbol;
  return "<color=" + std::string(colour) + ">" + symbol + "</color>";
}

std::string CompareModeWords(CompareMode mode) {
  switch (mode) {
    case CompareMode::LESS_THAN:
      return "less than";
    case CompareMode::MORE_THAN:
      return "more than";
    default:
      return "equal";
  }
}

}  // namespace GameExtensions
