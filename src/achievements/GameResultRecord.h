#pragma once
// GameResultRecord: the record of one finished game, written by the game
// controllers and read by the achievements, challenges and leaderboards.
//
// A mode may keep a record kind of its own that answers another game mode
// (GetGameMode); every reader that asks for the mode goes through it, and
// the text form uses it too. Such a record is held through a shared
// pointer (the controller's record, the activities), so it is never cut
// down to this base on the way.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"

struct GameResultRecord {
  GameResultRecord() = default;
  GameResultRecord(const GameResultRecord&) = default;
  GameResultRecord(GameResultRecord&&) = default;
  GameResultRecord& operator=(const GameResultRecord&) = default;
  GameResultRecord& operator=(GameResultRecord&&) = default;
  virtual ~GameResultRecord() = default;

  float accuracy = 0;
  int32_t missCount = 0;
  int32_t rating = 0;
  std::string date;  // local time of the game's end, "MM/dd/yyyy HH:mm"
  Difficulty difficulty = Difficulty::normal;
  int32_t week = 0;
  std::string weekId;
  GameMode gameMode = GameMode::FreePlay;
  bool isClearWeek = false;
  bool isTryWeek = false;
  std::string songId;
  std::vector<int32_t> lanesPressed = std::vector<int32_t>(4, 0);
  int32_t score = 0;
  int32_t perfectCount = 0;
  int32_t goodCount = 0;
  int32_t coolCount = 0;
  bool isWin = false;

  // Adds `lane` unless the list holds it already (the list starts with four
  // zeros, so lane 0 is never added).
  void OnPressedLane(int32_t lane) {
    if (std::ranges::find(lanesPressed, lane) == lanesPressed.end()) lanesPressed.push_back(lane);
  }

  // The game mode the record counts for: the stored one here.
  virtual GameMode GetGameMode() const { return gameMode; }

  // One line: "mode <GetGameMode> song <id> difficulty <d> week <n> score
  // <n> perfect <n> good <n> cool <n> miss <n> accuracy <a> rating <n> win
  // <0|1>", the accuracy in its shortest form.
  std::string ToString() const;
};
