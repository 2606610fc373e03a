#pragma once
// PlayOnEnable: when its object is switched on, plays the object's particle
// system (when it has one) and then the named effect `soundFx` ("Audio/" +
// name) at the stored effect level; an empty name plays no sound.
#include <string>

#include "engine/core/Component.h"

class PlayOnEnable : public engine::Component {
  ENGINE_COMPONENT(PlayOnEnable)

 public:
  std::string soundFx;

  void OnEnable() override;
};
