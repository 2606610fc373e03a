#pragma once
// GameResultRecord: the record of one finished game, written by the game
// controllers and read by the achievements, challenges and leaderboards.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Difficulty.h"
#include "app/GameMode.h"

struct GameResultRecord {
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
};
