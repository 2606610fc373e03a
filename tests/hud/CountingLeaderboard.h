#pragma once
// A leaderboard that records the scores posted to it, with players to load
// by hand.
#include <functional>
#include <vector>

#include "online/GameModeLeaderboardRegistry.h"

namespace hud_test {

class CountingLeaderboard : public ILeaderboard {
 public:
  explicit CountingLeaderboard(GameMode board) : mode(board) {}
  GameMode mode;
  std::vector<LeaderboardPlayer> players;
  std::vector<int> posted;
  GameMode GetGameMode() const override { return mode; }
  std::vector<LeaderboardPlayer> Players() const override { return players; }
  void LoadLeaderboard(PlayersCallback, std::function<void()>) override {}
  void PostScore(int score, PlayersCallback, std::function<void()>) override { posted.push_back(score); }
};

}  // namespace hud_test
