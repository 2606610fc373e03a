/*
 * Keeps one list of leaderboards per engine world and looks them up by game mode. Boards() builds
 * the list on first use and both public methods go through it; the registered reset drops it, so
 * the next use builds new boards.
 */
#include "online/GameModeLeaderboardRegistry.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "online/leaderboards/EmptyLeaderboard.h"
#include "online/leaderboards/ModeLeaderboard.h"

namespace {

// An empty optional means not built yet, which differs from a built list that Register has
// emptied: the latter is not filled again.
std::optional<std::vector<std::shared_ptr<ILeaderboard>>>& Held() {
  static std::optional<std::vector<std::shared_ptr<ILeaderboard>>> boards;
  return boards;
}

std::vector<std::shared_ptr<ILeaderboard>>& Boards() {
  if (!Held()) {
    Held() = std::vector<std::shared_ptr<ILeaderboard>>{
        std::make_shared<StoryModeLeaderboard>(), std::make_shared<FreePlayLeaderboard>(),
        std::make_shared<NoteUpModeLeaderboard>(), std::make_shared<SkipstoneLeaderboard>()};
  }
  return *Held();
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { Held().reset(); });
  return true;
}();

}  // namespace

std::shared_ptr<ILeaderboard> GameModeLeaderboardRegistry::GetGameModeLeaderboard(GameMode mode) {
  for (const auto& board : Boards()) {
    if (board->GetGameMode() == mode) return board;
  }
  return std::make_shared<EmptyLeaderboard>();
}

void GameModeLeaderboardRegistry::Register(GameMode mode, std::shared_ptr<ILeaderboard> board) {
  auto& boards = Boards();
  // Removal goes by `mode`, but lookup goes by the board's own GetGameMode(), so a board that
  // reports another mode is found under that one.
  auto held = std::ranges::find_if(boards, [mode](const auto& b) { return b->GetGameMode() == mode; });
  if (held != boards.end()) boards.erase(held);
  if (board) boards.insert(boards.begin(), std::move(board));
}
