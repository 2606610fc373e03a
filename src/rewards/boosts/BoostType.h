#pragma once
// BoostType: the one-game boosts a player can take into a song, each owning
// one flag of GameplayModifiers. The numbers are stored with the buttons and
// the names are the analytics texts, so neither changes.
#include <cstdint>
#include <string_view>

enum class BoostType : int32_t { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4 };

// "Health", "SpeedDown", "SpeedUp", "GhostTap", "LuckyStar"; empty outside them.
inline std::string_view BoostTypeName(BoostType type) {
  switch (type) {
    case BoostType::Health: return "Health";
    case BoostType::SpeedDown: return "SpeedDown";
    case BoostType::SpeedUp: return "SpeedUp";
    case BoostType::GhostTap: return "GhostTap";
    case BoostType::LuckyStar: return "LuckyStar";
  }
  return {};
}
