#pragma once
// FrcUpdt: the force-update component. Screens add it to a new object when
// they start; adding it starts nothing by itself. The full-screen update
// overlay it builds from a banner comes with the force-update flow.
#include "engine/core/Component.h"

class FrcUpdt : public engine::Component {
  ENGINE_COMPONENT(FrcUpdt)
};
