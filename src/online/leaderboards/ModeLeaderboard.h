#pragma once
// ModeLeaderboard: the leaderboard of one game mode, over the leaderboard
// client of ApplicationClient::Instance.
//
// It holds the list last received, empty at first; only an answered load or
// post replaces it (an answer marked `success` false, or without
// "topPlayers", is a failure and changes nothing). It keeps the first
// kFullBoard entries of an answer, as sent, with one warning "Leaderboard:
// kept 100 of N entries" when there were more. Once it holds players,
// LoadLeaderboard answers from them at once and sends nothing.
//
// PostScore sends a score only when it beats the best this device has posted
// to the board (kept in the preference store under GetPostedScoreKey(), 0
// when absent) and, when the board holds players, would enter the list
// (IsQualifyingScore). An answered post stores the larger of the stored and
// the posted score, so two posts answered out of order keep the higher one.
#include <memory>
#include <string>
#include <vector>

#include "online/GetGameModeLeaderboardResponse.h"
#include "online/ILeaderboard.h"
#include "online/PostGameModeScoreResponse.h"

class ModeLeaderboard : public ILeaderboard, public std::enable_shared_from_this<ModeLeaderboard> {
 public:
  // Boards of at least this many players take only scores above their lowest.
  static constexpr size_t kFullBoard = 100;

  std::vector<LeaderboardPlayer> Players() const override;
  void LoadLeaderboard(PlayersCallback onSuccess, std::function<void()> onFailed) override;
  void PostScore(int score, PlayersCallback onSuccess, std::function<void()> onFailed) override;

  // 0 below kFullBoard players, else the lowest held score.
  int MinimumScore() const;
  bool IsQualifyingScore(int score) const;
  // "Leaderboard" + the mode's name.
  std::string GetPostedScoreKey() const;

  // The service's answers to a load and to a post of `score`: an answered
  // one replaces the held players (the post also raises the stored best) and
  // reaches onSuccess with Players(); any other reaches onFailed.
  void OnLoadAnswered(const GetGameModeLeaderboardResponse& response, const PlayersCallback& onSuccess,
                      const std::function<void()>& onFailed);
  void OnPostAnswered(const PostGameModeScoreResponse& response, int score, const PlayersCallback& onSuccess,
                      const std::function<void()>& onFailed);

 private:
  std::vector<LeaderboardPlayer> players_;
};

class StoryModeLeaderboard final : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::StoryMode; }
};

class FreePlayLeaderboard final : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::FreePlay; }
};

class NoteUpModeLeaderboard final : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::FreePlayNoteUp; }
};

class SkipstoneLeaderboard final : public ModeLeaderboard {
 public:
  GameMode GetGameMode() const override { return GameMode::SkipstoneFreePlay; }
};
