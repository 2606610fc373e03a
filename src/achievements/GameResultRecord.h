#pragma once
// GameResultRecord: the record of one game, written by the game controllers
// while the song runs and read by the achievements, challenges and
// leaderboards.
//
// One record object is made per game and shared (std::shared_ptr) by the
// controller, the hand-over to the result scene, the activities and their
// game events, so what the controller writes after an activity was pushed is
// what a handler reads when the activity is dispatched. It is never copied:
// a copy would silently stop following the game.
//
// A mode may keep a record kind of its own that answers another game mode
// (GetGameMode); every reader that asks for the mode goes through it, and
// the text form uses it too.
#include <cstdint>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"
#include "engine/time/WallClock.h"

class GameResultRecord {
 public:
  // The minimum date-time (year 1, January 1, 00:00:00, a Monday): a record
  // that was never filled.
  static constexpr engine::DateTime kMinDate{1, 1, 1, 0, 0, 0, 1};

  GameResultRecord() = default;
  GameResultRecord(const GameResultRecord&) = delete;
  GameResultRecord& operator=(const GameResultRecord&) = delete;
  virtual ~GameResultRecord() = default;

  int32_t Score() const { return score_; }
  void SetScore(int32_t value) { score_ = value; }
  int32_t PerfectCount() const { return perfectCount_; }
  void SetPerfectCount(int32_t value) { perfectCount_ = value; }
  int32_t GoodCount() const { return goodCount_; }
  void SetGoodCount(int32_t value) { goodCount_ = value; }
  int32_t CoolCount() const { return coolCount_; }
  void SetCoolCount(int32_t value) { coolCount_ = value; }
  int32_t MissCount() const { return missCount_; }
  void SetMissCount(int32_t value) { missCount_ = value; }
  // The top-percent-of-players figure (1 to 99 once filled, smaller is
  // better); the text form labels it "rating".
  int32_t TopPercent() const { return topPercent_; }
  void SetTopPercent(int32_t value) { topPercent_ = value; }
  // Local time the record was last filled.
  const engine::DateTime& Date() const { return date_; }
  void SetDate(const engine::DateTime& value) { date_ = value; }
  ::Difficulty Difficulty() const { return difficulty_; }
  void SetDifficulty(::Difficulty value) { difficulty_ = value; }
  int32_t Week() const { return week_; }
  void SetWeek(int32_t value) { week_ = value; }
  // Empty when the song has no week id.
  const std::string& WeekId() const { return weekId_; }
  void SetWeekId(std::string value) { weekId_ = std::move(value); }
  bool IsClearWeek() const { return isClearWeek_; }
  void SetIsClearWeek(bool value) { isClearWeek_ = value; }
  bool IsTryWeek() const { return isTryWeek_; }
  void SetIsTryWeek(bool value) { isTryWeek_ = value; }
  // Empty when no song was set.
  const std::string& SongId() const { return songId_; }
  void SetSongId(std::string value) { songId_ = std::move(value); }
  // Percent, 0 to 100 with two decimals.
  float Accuracy() const { return accuracy_; }
  void SetAccuracy(float value) { accuracy_ = value; }
  // True until the controller decides otherwise.
  bool IsWin() const { return isWin_; }
  void SetIsWin(bool value) { isWin_ = value; }

  // The mode the record counts for: the stored one here; a mode's own record
  // kind may answer another.
  virtual GameMode GetGameMode() const { return gameMode_; }
  void SetGameMode(GameMode gameMode) { gameMode_ = gameMode; }
  // Whether this is the two-player battle's own record kind (whatever mode
  // it stores); the top-percent filters leave that record out.
  virtual bool IsTwoPlayerRecord() const { return false; }

  // The lanes touched, each once, in order of first touch. No range check:
  // the controller's lane is taken as given.
  void OnPressedLane(int32_t lane);
  const std::vector<int32_t>& PressedLanes() const { return pressedLanes_; }
  int32_t PressedLaneCount() const { return static_cast<int32_t>(pressedLanes_.size()); }

  // "accuracy: A, miss N, rating N, date MM/dd/yyyy HH:mm:ss, difficulty D,
  // week N, game mode M, clear week B, song id S, pressed lane N, try week B",
  // numbers in their shortest form, booleans True/False; the game
  // controllers log it.
  virtual std::string ToString() const;

 private:
  int32_t score_ = 0;
  int32_t perfectCount_ = 0;
  int32_t goodCount_ = 0;
  int32_t coolCount_ = 0;
  int32_t missCount_ = 0;
  int32_t topPercent_ = 0;
  engine::DateTime date_ = kMinDate;
  ::Difficulty difficulty_ = ::Difficulty::easy;
  int32_t week_ = 0;
  std::string weekId_;
  GameMode gameMode_ = GameMode::FreePlay;
  bool isClearWeek_ = false;
  bool isTryWeek_ = false;
  std::string songId_;
  float accuracy_ = 0;
  bool isWin_ = true;
  std::vector<int32_t> pressedLanes_;
};
