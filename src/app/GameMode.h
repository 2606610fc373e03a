#pragma once
// GameMode: the mode the player chose. The numbers are stored, and the
// enumerator names are data too: preference keys (best scores) and the
// generic game-scene names carry them, so ToString must give each name
// exactly as written here.
#include <cstdint>
#include <string>

enum class GameMode : int32_t {
  FreePlay = 0,
  StoryMode = 1,
  EventMode = 2,
  Challenge = 3,
  SkipstoneFreePlay = 4,
  FreePlayShottingGame = 5,
  CharacterTest = 6,
  FreePlayNoteUp = 7,
  StoryModeNoteUp = 8,
  TwoJiver = 9,
  Food = 10,
  CharacterTestV2 = 11,
  FreePlayLandscape = 12,
  FreePlayNoteUpLandscape = 13,
};

// The enumerator name. A number that names no mode gives its decimal digits,
// so a key built from it stays distinct instead of colliding on "".
std::string ToString(GameMode mode);
