#pragma once
// Song: one entry of the song catalogue. Only the fields the saved-data
// stores read are here so far; the catalogue adds the rest of the record.
#include <string>

#include "catalogue/SongUnlockType.h"

class Song {
 public:
  std::string id;  // the song id that preference keys are built from
  SongUnlockType unlockType = SongUnlockType::ALL;
};
