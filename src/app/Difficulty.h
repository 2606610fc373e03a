#pragma once
// Difficulty of a song. The numbers are stored (settings, remote "DGDMODE"),
// so they never change.
#include <cstdint>
#include <string_view>

enum class Difficulty : int32_t {
  easy = 0,
  normal = 1,
  hard = 2,
  hell = 3,
};

// The enumerator name ("easy" ... "hell"), as the result screen shows it.
constexpr std::string_view ToString(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy: return "easy";
    case Difficulty::normal: return "normal";
    case Difficulty::hard: return "hard";
    case Difficulty::hell: return "hell";
  }
  return "normal";
}
