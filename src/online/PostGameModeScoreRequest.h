#pragma once
// PostGameModeScoreRequest: posts the player's score for one game mode.
#include <cstdint>
#include <string>

#include "online/GamePlayer.h"

struct PostGameModeScoreRequest : IRequestBody {
  std::string gameModeName;
  int32_t gameMode = 0;
  GamePlayer player;
  int32_t score = 0;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameModeName", &PostGameModeScoreRequest::gameModeName},
                           JsonField{"gameMode", &PostGameModeScoreRequest::gameMode},
                           JsonField{"player", &PostGameModeScoreRequest::player},
                           JsonField{"score", &PostGameModeScoreRequest::score});
  }
};
