#pragma once
// ChartStats: the notes of a loaded chart counted per side, with a score
// ratio for each side. The two-player mode builds one from the running
// chart: each player sees the counts of its side (the first player the
// player's side, the second the opponent's), and the ratios go to the
// score-ratio display, where the side with fewer note segments gets the
// ratio above 1.
//
// A short note counts one segment; a long one as many as its drawn length
// holds note sizes ("DBSIZE"), so a hold weighs by its length on screen.
// Every entry of the working list counts, notes marked to be skipped too.
//
// All values are set at construction. The ratios are rounded to two
// decimals, halves away from zero; a chart without notes gives ratios that
// are not a number (0 × 2 / 0).
#include <cstdint>

#include "chart/LevelData.h"
#include "engine/core/Ref.h"

class ChartStats {
 public:
  // Counts levelData's working notes (`boxes`). The scroll speed is the
  // running game's (ChartGameHooks) when a game runs, else the tunable
  // "DBSPEED". An empty reference counts no notes.
  explicit ChartStats(engine::Ref<LevelData> levelData);

  int32_t totalSegments = 0;
  int32_t totalNotes = 0;
  int32_t playerSegments = 0;  // notes of the player's side (mustHitSection)
  int32_t playerNotes = 0;
  int32_t opponentSegments = 0;
  int32_t opponentNotes = 0;
  // 2 × opponentSegments / totalSegments, rounded.
  float playerScoreRatio = 0;
  // 2 − playerScoreRatio, rounded.
  float opponentScoreRatio = 0;
  engine::Ref<LevelData> levelData;  // the chart counted, not copied
};
