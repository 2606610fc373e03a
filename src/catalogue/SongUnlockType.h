#pragma once
// How a song is unlocked. The numbers come with the catalogue data, so they
// never change.
#include <cstdint>

enum class SongUnlockType : int32_t {
  ALL = 0,
  BY_ADS = 1,
  BY_COIN = 2,
  BY_EVENT = 3,
};
