#pragma once
// Song: one entry of the song catalogue. The catalogue owns its songs and
// shares them by std::shared_ptr with every list that shows them, so a
// change written into a Song (the play state's renumbered week and unlock
// price) is what every reader sees.
//
// Defaults are those of a catalogue entry that leaves a field out. So far
// the record holds what the play state, the saved-data stores and the week
// screens read; the catalogue item adds the names, speeds, delivery data and
// URLs of the full record.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Difficulty.h"
#include "catalogue/SongUnlockType.h"

namespace engine {
class Sprite;
}

class Song {
 public:
  std::string id;      // the song id that preference keys, map names and bundles are built from
  std::string singer;  // artist; the week screens show the first song's singer as the week's name
  // The week number. The catalogue gives its own grouping; the play state
  // writes its renumbered week (0, 1, ... in story order) into it.
  int32_t week = 1;
  std::string weekId;  // the week's id, which keys week progress
  std::shared_ptr<engine::Sprite> opCharacterIcon;
  bool hasVocal = true;          // separate instrumental and vocal audio
  bool isIncludeInBuild = true;  // the song's stage ships inside the app
  bool hasNoteUpMode = true;     // playable with rising notes
  bool isFreePlayOnly = false;   // left out of the story lists
  // Coins for clearing at each difficulty; -1: the song has none of its own.
  int32_t numCoinBonusEasy = -1;
  int32_t numCoinBonusNormal = -1;
  int32_t numCoinBonusHard = -1;
  int32_t numCoinBonusHell = -1;
  // How a locked song is unlocked and its coin price (-1: the remote default
  // price applies). The play state rewrites both when it builds its lists.
  SongUnlockType unlockType = SongUnlockType::BY_ADS;
  int32_t numCoinUnlock = -1;

  // The coin bonus for `difficulty`: easy, hard and hell have their own,
  // every other value takes the normal one. -1 means none of its own.
  int32_t GetCoinBonus(Difficulty difficulty) const;
};
