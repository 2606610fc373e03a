#pragma once
// RewardType: what a reward grants, stored by its number in reward data.
// The song unlocks 0 to 5 exist in the data but grant nothing.
#include <cstdint>

enum class RewardType : int32_t {
  UNLOCK_SONG_FREE_PLAY = 0,
  UNLOCK_SONG_SKIPSTONE = 1,
  UNLOCK_SONG_SHOOTING_GAME = 2,
  UNLOCK_SONG_TWO_JIVER = 3,
  UNLOCK_SONG_CHARACTER_TEST = 4,
  UNLOCK_SONG_RANDOM_MODE = 5,
  UNLOCK_CHARACTER_BF = 6,
  UNLOCK_CHARACTER_GF = 7,
  UNLOCK_CHARACTER_OP = 8,
  UNLOCK_NOTE = 9,
  UNLOCK_BACKGROUND = 10,
  UNLOCK_MUSIC_SONG = 11,
};
