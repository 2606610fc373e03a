#pragma once
// BattleResult: how a two-player match ended. The numbers are the match's
// stored values.
#include <cstdint>
#include <string_view>

enum class BattleResult : int32_t { Draw = 0, FirstPlayerWin = 1, SecondPlayerWin = 2 };

constexpr std::string_view ToString(BattleResult result) {
  switch (result) {
    case BattleResult::Draw: return "Draw";
    case BattleResult::FirstPlayerWin: return "FirstPlayerWin";
    case BattleResult::SecondPlayerWin: return "SecondPlayerWin";
  }
  return "Draw";
}
