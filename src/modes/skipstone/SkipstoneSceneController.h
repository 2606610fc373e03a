#pragma once
// SkipstoneSceneController: the controller of the Skipstone song list
// "SkipstoneSongs", with the base scene behaviour and nothing of its own.
#include "app/SceneController.h"

namespace Skipstone {

class SkipstoneSceneController : public SceneController {
  ENGINE_COMPONENT(SkipstoneSceneController)
};

}  // namespace Skipstone
