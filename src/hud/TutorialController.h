#pragma once
// TutorialController: the tutorial of the first story song, added by the
// game controller to its own object. The tutorial work gives it behaviour;
// the gameplay core only needs it to exist.
#include "engine/core/Component.h"

class TutorialController : public engine::Component {
  ENGINE_COMPONENT(TutorialController)
};
