#pragma once
// GameModeLeaderboardRegistry: the leaderboard of each game mode. It holds,
// in this order, the story-mode, free-play, note-up and Skipstone boards;
// GetGameModeLeaderboard answers the first whose mode matches, and a new
// EmptyLeaderboard for every other mode. The boards (with their players)
// belong to the engine world and start afresh with each.
#include <memory>

#include "app/GameMode.h"
#include "online/ILeaderboard.h"

class GameModeLeaderboardRegistry {
 public:
  GameModeLeaderboardRegistry() = delete;

  static std::shared_ptr<ILeaderboard> GetGameModeLeaderboard(GameMode mode);
  // Puts `board` ahead of the held boards, in place of the one of `mode`;
  // an empty pointer takes that registration away. For test worlds.
  static void Register(GameMode mode, std::shared_ptr<ILeaderboard> board);
};
