#pragma once
// Skipstone::YoutubeController: a music clock of the Skipstone mode that
// holds a streamed-video player and adds nothing of its own.
#include "engine/core/Ref.h"
#include "gameplay/MusicController.h"
#include "modes/skipstone/MyYoutubePlayer.h"

namespace Skipstone {

class YoutubeController : public MusicController {
  ENGINE_COMPONENT(YoutubeController)

 public:
  engine::Ref<MyYoutubePlayer> player;

  void RemapReferences(const engine::CloneMap& map) override {
    MusicController::RemapReferences(map);
    map.Remap(player);
  }
};

}  // namespace Skipstone
