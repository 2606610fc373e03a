#pragma once
// EmptyLeaderboard: the board of a mode that has none. It holds no players,
// loads by answering at once with none, never fails, and ignores posts. Its
// mode is the first GameMode, FreePlay, since nothing assigns one.
#include "online/ILeaderboard.h"

class EmptyLeaderboard final : public ILeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::FreePlay; }
  std::vector<LeaderboardPlayer> Players() const override { return None(); }
  void LoadLeaderboard(PlayersCallback onSuccess, std::function<void()>) override {
    if (onSuccess) onSuccess(None());
  }
  void PostScore(int, PlayersCallback, std::function<void()>) override {}

 private:
  static const std::vector<LeaderboardPlayer>& None() {
    static const std::vector<LeaderboardPlayer> kNone;
    return kNone;
  }
};
