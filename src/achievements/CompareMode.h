#pragma once
// CompareMode: how an achievement or challenge filter compares the game's
// value with its threshold (see GameExtensions::Compare). Stored as its
// number in filter data.
#include <cstdint>
#include <string>
#include <string_view>

enum class CompareMode : int32_t {
  EQUALS = 0,
  LESS_THAN = 1,
  MORE_THAN = 2,
};

namespace GameExtensions {

// MORE_THAN: value > target; LESS_THAN: value < target; otherwise exact
// equality (floats too). The filters pass the game's value first.
bool Compare(CompareMode mode, int32_t value, int32_t target);
bool Compare(CompareMode mode, float value, float target);

// "<", ">" or "=", wrapped as "<color=" + colour + ">" ... "</color>" when a
// colour is given.
std::string CompareModeSymbol(CompareMode mode, std::string_view colour = {});

// The mode in words for texts: "less than", "more than", and "equal" for
// EQUALS and any other number.
std::string CompareModeWords(CompareMode mode);

}  // namespace GameExtensions
