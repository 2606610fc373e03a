#pragma once
// GamePlayer: a player as the leaderboard service knows it.
#include <string>

#include "util/IRequestBody.h"

struct GamePlayer {
  std::string name;
  std::string playerId;
  std::string gamePackageId;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"name", &GamePlayer::name}, JsonField{"playerId", &GamePlayer::playerId},
                           JsonField{"gamePackageId", &GamePlayer::gamePackageId});
  }
};
