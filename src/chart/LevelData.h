#pragma once
// LevelData: a loaded chart, a component on the music clock's object. So far
// the one fact the sound fonts read; the charts item adds the loading, the
// notes and the tempo.
#include <cstdint>

#include "engine/core/Component.h"

class LevelData : public engine::Component {
  ENGINE_COMPONENT(LevelData)

 public:
  // Average key of the player-side notes (integer division); 0 when there
  // are none. The sound fonts shift whole octaves towards it.
  int32_t averageBfMidi = 0;
};
