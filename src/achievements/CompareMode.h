#pragma once
// CompareMode: how an achievement or challenge filter compares the game's
// value with its threshold (see GameExtensions::Compare). Stored as its
// number in filter data.
#include <cstdint>

enum class CompareMode : int32_t {
  EQUALS = 0,
  LESS_THAN = 1,
  MORE_THAN = 2,
};
