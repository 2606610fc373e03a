#pragma once
// GraphicRaycaster: lets the event system hit the graphics of the canvas on
// its object. A canvas without one (or with it disabled) is display only:
// touches pass through it to whatever lies below.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
  ENGINE_COMPONENT(GraphicRaycaster)
};

}  // namespace engine
