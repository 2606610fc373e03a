#pragma once
// ILeaderboard: one game mode's online leaderboard as the screens see it.
//
// - Players(): the held entries, best score first.
// - LoadLeaderboard(onSuccess, onFailed): onSuccess with the entries
//   (possibly before it returns) or onFailed; onSuccess is required.
// - PostScore(score, onSuccess, onFailed): onSuccess with the new entries
//   when the score was posted, onFailed when posting failed, neither when
//   the board declines the score. Both may be empty.
// A board that must ask the service calls neither callback while cloud
// calls are switched off.
#include <functional>
#include <vector>

#include "app/GameMode.h"
#include "online/LeaderboardPlayer.h"

class ILeaderboard {
 public:
  using PlayersCallback = std::function<void(const std::vector<LeaderboardPlayer>&)>;

  virtual ~ILeaderboard() = default;

  virtual GameMode GetGameMode() const = 0;
  virtual std::vector<LeaderboardPlayer> Players() const = 0;
  virtual void LoadLeaderboard(PlayersCallback onSuccess, std::function<void()> onFailed) = 0;
  virtual void PostScore(int score, PlayersCallback onSuccess, std::function<void()> onFailed) = 0;
};
