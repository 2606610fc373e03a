/*
 * Sends a player record together with a game mode name; the strings in JsonFields are the member
 * names in the JSON, independent of the C++ names.
 */
#pragma once
// UpdatePlayerNameRequest: body of "/leaderboard/player" (a new display name).
#include <string>

#include "online/GamePlayer.h"

struct UpdatePlayerNameRequest : IRequestBody {
  GamePlayer player;
  std::string gameModeName;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"player", &UpdatePlayerNameRequest::player},
                           JsonField{"gameModeName", &UpdatePlayerNameRequest::gameModeName});
  }
};
