#pragma once
// GetGameModeLeaderboardRequest: asks for the leaderboard of one game mode.
// gameMode is the GameMode number, gameModeName its enumerator name.
#include <cstdint>
#include <string>

#include "online/ExtendedRequest.h"

struct GetGameModeLeaderboardRequest : ExtendedRequest {
  std::string gameModeName;
  int32_t gameMode = 0;

  static constexpr auto JsonFields() {
    return JsonFieldsAfter<ExtendedRequest>(JsonField{"gameModeName", &GetGameModeLeaderboardRequest::gameModeName},
                                            JsonField{"gameMode", &GetGameModeLeaderboardRequest::gameMode});
  }
};
