#pragma once
// InGameDebugAddToScreen: a marker a developer scene may hold; it carries
// neither data nor behaviour.
#include "engine/core/Component.h"

class InGameDebugAddToScreen : public engine::Component {
  ENGINE_COMPONENT(InGameDebugAddToScreen)
};
