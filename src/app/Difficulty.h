#pragma once
// Difficulty of a song. The numbers are stored (settings, remote "DGDMODE"),
// so they never change.
#include <cstdint>

enum class Difficulty : int32_t {
  easy = 0,
  normal = 1,
  hard = 2,
  hell = 3,
};
