#pragma once
// GameModeLeaderboardRegistry: the leaderboard of each game mode, by mode.
// A mode without a registered board answers an empty one (no players, a
// post that does nothing), so a screen can always ask and post. The
// registrations belong to the world that made them and end with it.
#include <memory>

#include "app/GameMode.h"
#include "online/ILeaderboard.h"

class GameModeLeaderboardRegistry {
 public:
  GameModeLeaderboardRegistry() = delete;

  // Replaces the mode's board; an empty pointer takes the registration away.
  static void Register(GameMode mode, std::shared_ptr<ILeaderboard> board);
  static ILeaderboard& GetGameModeLeaderboard(GameMode mode);
};
