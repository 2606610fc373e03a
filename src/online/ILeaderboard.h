#pragma once
// ILeaderboard: one game mode's leaderboard as the screens that post to it
// see it. `Players` are the loaded entries, best score first, and stay empty
// until the board has loaded. PostScore sends the mode's score unless the
// board already knows a better one; either callback may be empty.
#include <functional>
#include <vector>

#include "online/GamePlayer.h"

class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;

  virtual const std::vector<GamePlayer>& Players() const = 0;
  virtual void PostScore(int score, std::function<void()> onSuccess, std::function<void()> onFailed) = 0;
};
