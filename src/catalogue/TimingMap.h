#pragma once
// TimingMap: one sub-stage of a stage that switches its scenery during a
// song: the sub-stage's id (its template is "maps/" + id), the music time at
// which it takes over, and its object once a pool load has made it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct TimingMap {
  float time = 0;
  std::string mapId;
  engine::Ref<engine::GameObject> map;
};
