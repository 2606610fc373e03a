#pragma once
// LeaderboardPlayer: a player with the score the leaderboard lists.
#include <cstdint>

#include "online/GamePlayer.h"

struct LeaderboardPlayer : GamePlayer {
  int32_t score = 0;

  int32_t Score() const { return score; }

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<GamePlayer>(JsonField{"score", &LeaderboardPlayer::score});
  }
};
