#pragma once
// VideoPlayerController: an empty marker component that stage objects carry
// beside their video player.
#include "engine/core/Component.h"

class VideoPlayerController : public engine::Component {
  ENGINE_COMPONENT(VideoPlayerController)
};
