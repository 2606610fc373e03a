#pragma once
// CharacterSongData: a test character's own instrument offsets for one
// song, authored in its CharacterData (which falls back to its common
// offsets for every other song).
#include <string>
#include <vector>

struct CharacterSongData {
  std::string songId;
  std::vector<int> instOffsets;
};
