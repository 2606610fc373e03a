#pragma once
// LuckyItemKind: the kinds of lucky item a game scene can offer. The
// numbers are stored with a scene's item settings, so they never change.
#include <cstdint>

enum class LuckyItemKind : int32_t {
  LuckyStar = 0,           // falls down a lane after a health loss
  LuckyStarItemBoost = 1,  // granted once per game by the pre-game boost
};

// "LuckyStar", "LuckyStarItemBoost"; the log lines name kinds this way.
inline const char* LuckyItemKindName(LuckyItemKind kind) {
  return kind == LuckyItemKind::LuckyStarItemBoost ? "LuckyStarItemBoost" : "LuckyStar";
}
