#pragma once
// MapData: the stage description carried by a stage template ("maps/" + song
// id). So far only its music; the gameplay core adds the characters, note
// visuals, areas, charts and animations.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class MapData : public engine::Component {
  ENGINE_COMPONENT(MapData)

 public:
  // The stage's instrumental music; may be none.
  std::shared_ptr<engine::AudioClip> musicInst;
};
