#pragma once
// PostGameModeScoreResponse: the top players after a posted score.
#include <cstdint>
#include <vector>

#include "online/LeaderboardPlayer.h"

struct PostGameModeScoreResponse : IRequestBody {
  int32_t gameMode = 0;
  std::vector<LeaderboardPlayer> topPlayers;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameMode", &PostGameModeScoreResponse::gameMode},
                           JsonField{"topPlayers", &PostGameModeScoreResponse::topPlayers});
  }
};
