#pragma once
// TouchEffect: the component of a hit-effect template. `id` keys its pool,
// `time` is how long a shown effect stays before it goes back to the pool.
// The touch-feedback work adds its direction and lane colours.
#include <string>

#include "engine/core/Component.h"

class TouchEffect : public engine::Component {
  ENGINE_COMPONENT(TouchEffect)

 public:
  std::string id;
  float time = 0.5f;
};
