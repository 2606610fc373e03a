#pragma once
// CharacterData: one character of the character-test configuration: its id
// (the key part of its ownership and song unlocks, and of its stage look
// "chars_test_sim/" + id), the name a player knows it by (what the screens
// show; empty when the configuration gives none, never the id), its list
// icon, its voice clips, one per lane with
// lane 0 first (none in an entry: the piano player's Instrument1 sings that
// lane), the ids of the songs it can play, first song first, and its
// instrument offsets, the MIDI key at which each lane's clip sounds at its
// recorded pitch: per song (`instOffsets`, the first record of a song id
// wins, ids compared exactly) or common to every other song.
#include <memory>
#include <string>
#include <vector>

#include "cosmetics/CharacterSongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

struct CharacterData {
  std::string characterID;
  std::string characterName;
  std::shared_ptr<engine::Sprite> characterIcon;
  std::vector<std::shared_ptr<engine::AudioClip>> voices;
  std::vector<std::string> songIds;
  std::vector<CharacterSongData> instOffsets;
  std::vector<int> commonInstOffsets;

  // The stored list itself, not a copy.
  const std::vector<int>& GetInstOffsets(const std::string& songId) const {
    for (const CharacterSongData& record : instOffsets)
      if (record.songId == songId) return record.instOffsets;
    return commonInstOffsets;
  }
};
