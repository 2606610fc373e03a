#include "online/GameModeLeaderboardRegistry.h"

#include <map>

#include "engine/core/World.h"

namespace {

class EmptyLeaderboard final : public ILeaderboard {
 public:
  const std::vector<GamePlayer>& Players() const override { return players_; }
  void PostScore(int, std::function<void()>, std::function<void()>) override {}

 private:
  std::vector<GamePlayer> players_;
};

std::map<GameMode, std::shared_ptr<ILeaderboard>>& Boards() {
  static std::map<GameMode, std::shared_ptr<ILeaderboard>> boards;
  return boards;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Boards().clear(); });
  return true;
}();

}  // namespace

void GameModeLeaderboardRegistry::Register(GameMode mode, std::shared_ptr<ILeaderboard> board) {
  if (board) {
    Boards()[mode] = std::move(board);
  } else {
    Boards().erase(mode);
  }
}

ILeaderboard& GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode mode) {
  static EmptyLeaderboard empty;
  auto found = Boards().find(mode);
  return found != Boards().end() ? *found->second : empty;
}
