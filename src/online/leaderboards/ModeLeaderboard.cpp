/*
 * Keeps one mode's top players in memory and decides when the cloud function has to be asked.
 * LoadLeaderboard answers from players_ when it holds any; otherwise it and PostScore send a
 * request whose answer replaces the list. The best posted score is kept in the preference store,
 * where it stops repeated posts. Requests hold only a weak pointer, so the board must be owned by
 * a shared_ptr for its answers to arrive.
 */
#include "online/leaderboards/ModeLeaderboard.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "online/ApplicationClient.h"
#include "online/leaderboards/ILeaderboardClient.h"

namespace {

// The first kFullBoard entries as sent: the board is a top list of that
// size, and a longer answer must not cost a row each.
std::vector<LeaderboardPlayer> FirstEntries(const std::vector<LeaderboardPlayer>& sent) {
  if (sent.size() <= ModeLeaderboard::kFullBoard) return sent;
  engine::Log::Warning("Leaderboard: kept " + std::to_string(ModeLeaderboard::kFullBoard) + " of " +
                       std::to_string(sent.size()) + " entries");
  return {sent.begin(), sent.begin() + ModeLeaderboard::kFullBoard};
}

}  // namespace

// Sorts a copy, highest score first, and leaves players_ as sent. The stable sort keeps equal
// scores in the order they arrived.
std::vector<LeaderboardPlayer> ModeLeaderboard::Players() const {
  std::vector<LeaderboardPlayer> sorted = players_;
  std::ranges::stable_sort(sorted, std::greater<>{}, &LeaderboardPlayer::score);
  return sorted;
}

// A board with free places has no score to beat, hence 0. With 100 entries and a lowest of 40, the
// result is 40, so 40 does not qualify and 41 does.
int ModeLeaderboard::MinimumScore() const {
  if (players_.size() < kFullBoard) return 0;
  return std::ranges::min(players_, {}, &LeaderboardPlayer::score).score;
}

bool ModeLeaderboard::IsQualifyingScore(int score) const {
  if (players_.empty()) return score >= 1;
  return MinimumScore() < score;
}

// The key outlives the session: changing the prefix or a mode's text would lose the stored best
// and let old scores be posted again.
std::string ModeLeaderboard::GetPostedScoreKey() const { return "Leaderboard" + ToString(GetGameMode()); }

void ModeLeaderboard::LoadLeaderboard(PlayersCallback onSuccess, std::function<void()> onFailed) {
  // Held players are handed over inside this call, without a new request. An empty answer is not
  // remembered, so the next load asks again.
  if (!players_.empty()) {
    if (onSuccess) onSuccess(Players());
    return;
  }
  ApplicationClient* client = ApplicationClient::Instance.get();
  if (!client) return;  // no backend in this world: like the switch being off
  GetGameModeLeaderboardRequest request;
  request.SetGameMode(GetGameMode());
  std::weak_ptr<ModeLeaderboard> self = weak_from_this();
  client->LeaderboardClient().GetGameModeLeaderboard(
      request,
      [self, onSuccess, onFailed](const GetGameModeLeaderboardResponse& response) {
        if (auto board = self.lock()) board->OnLoadAnswered(response, onSuccess, onFailed);
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}

void ModeLeaderboard::OnLoadAnswered(const GetGameModeLeaderboardResponse& response, const PlayersCallback& onSuccess,
                                     const std::function<void()>& onFailed) {
  // An unanswered response counts as a failure and leaves the present players in place.
  if (!response.IsAnswered()) {
    if (onFailed) onFailed();
    return;
  }
  players_ = FirstEntries(response.TopPlayers());
  if (onSuccess) onSuccess(Players());
}

void ModeLeaderboard::OnPostAnswered(const PostGameModeScoreResponse& response, int score,
                                     const PlayersCallback& onSuccess, const std::function<void()>& onFailed) {
  if (!response.IsAnswered()) {
    if (onFailed) onFailed();
    return;
  }
  players_ = FirstEntries(response.TopPlayers());
  // Two posts may be answered out of order: the best only ever rises.
  engine::PreferenceStore& store = engine::PreferenceStore::Default();
  const std::string key = GetPostedScoreKey();
  // If 900 is answered before an earlier post of 700, max keeps 900. The store is written before
  // onSuccess because that callback may post the same score again.
  store.SetInt(key, std::max(store.GetInt(key, 0), score));
  if (onSuccess) onSuccess(Players());
}

void ModeLeaderboard::PostScore(int score, PlayersCallback onSuccess, std::function<void()> onFailed) {
  // Returns without calling either callback. A missing entry reads as 0, so scores of 0 or less
  // are not sent.
  if (engine::PreferenceStore::Default().GetInt(GetPostedScoreKey(), 0) >= score) return;
  // With no players held the lowest score is unknown, so the post goes out and the server decides.
  if (!players_.empty() && !IsQualifyingScore(score)) return;
  ApplicationClient* client = ApplicationClient::Instance.get();
  if (!client) return;
  PostGameModeScoreRequest request;
  request.SetGameMode(GetGameMode());
  request.SetScore(score);
  std::weak_ptr<ModeLeaderboard> self = weak_from_this();
  client->LeaderboardClient().PostGameModeScore(
      request,
      [self, score, onSuccess, onFailed](const PostGameModeScoreResponse& response) {
        if (auto board = self.lock()) board->OnPostAnswered(response, score, onSuccess, onFailed);
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}
