#pragma once
// LevelSong: the root of a section-format chart: its one "song" object.
#include "chart/Level.h"

class LevelSong {
 public:
  Level song;
};
