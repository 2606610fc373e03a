#pragma once
// ScreenShotStore2: a marker a developer scene may hold; it carries neither
// data nor behaviour.
#include "engine/core/Component.h"

class ScreenShotStore2 : public engine::Component {
  ENGINE_COMPONENT(ScreenShotStore2)
};
