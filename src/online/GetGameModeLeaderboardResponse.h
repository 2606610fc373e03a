#pragma once
// GetGameModeLeaderboardResponse: the top players of one game mode.
#include <cstdint>
#include <vector>

#include "online/LeaderboardPlayer.h"

struct GetGameModeLeaderboardResponse : IRequestBody {
  int32_t gameMode = 0;
  std::vector<LeaderboardPlayer> topPlayers;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameMode", &GetGameModeLeaderboardResponse::gameMode},
                           JsonField{"topPlayers", &GetGameModeLeaderboardResponse::topPlayers});
  }
};
