#pragma once
// GetGameModeLeaderboardResponse: the top players of one game mode, the
// answer of both the list request and the score post.
//
// The cloud function promises only "gameMode" and "topPlayers"; the backend
// also answers {"success": false} on its error statuses. So `success` is
// true unless the body says otherwise, and `topPlayers` stays empty when the
// body lacks it: the leaderboards take either as a failed answer rather
// than as an empty board.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/GameMode.h"
#include "online/LeaderboardPlayer.h"

struct GetGameModeLeaderboardResponse : IRequestBody {
  int32_t gameMode = 0;
  std::optional<std::vector<LeaderboardPlayer>> topPlayers;
  bool success = true;

  ::GameMode GameMode() const { return static_cast<::GameMode>(gameMode); }
  const std::vector<LeaderboardPlayer>& TopPlayers() const {
    static const std::vector<LeaderboardPlayer> kNone;
    return topPlayers ? *topPlayers : kNone;
  }
  bool HasTopPlayers() const { return topPlayers.has_value(); }
  // A usable answer: not marked failed, and holding the list.
  bool IsAnswered() const { return success && HasTopPlayers(); }

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"gameMode", &GetGameModeLeaderboardResponse::gameMode},
                           JsonField{"topPlayers", &GetGameModeLeaderboardResponse::topPlayers},
                           JsonField{"success", &GetGameModeLeaderboardResponse::success});
  }
};
