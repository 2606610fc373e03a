#pragma once
// A leaderboard that records the scores posted to it, with players to load
// by hand.
#include <functional>
#include <vector>

#include "online/GameModeLeaderboardRegistry.h"

namespace hud_test {

class CountingLeaderboard : public ILeaderboard {
 public:
  std::vector<GamePlayer> players;
  std::vector<int> posted;
  const std::vector<GamePlayer>& Players() const override { return players; }
  void PostScore(int score, std::function<void()>, std::function<void()>) override { posted.push_back(score); }
};

}  // namespace hud_test
