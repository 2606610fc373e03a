#pragma once
// Skipstone::MyYoutubePlayer: the Skipstone mode's handle on a streamed
// video. The mode's game manager keeps one and does not use it. The
// streaming package's player is the engine's VideoStream on the same
// object, which this component drives (the engine's streams are closed
// types, so it wraps one rather than deriving from it).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoStream.h"

namespace Skipstone {

class YoutubeController;

class MyYoutubePlayer : public engine::Component {
  ENGINE_COMPONENT(MyYoutubePlayer)

 public:
  engine::Ref<YoutubeController> controller;

  // Seeks to `start` when above 0, then plays.
  void Play(float start);
  // Keeps the controller and loads the video at `address`.
  void LoadYoutubeVideo(YoutubeController* owner, const std::string& address);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::VideoStream* Stream() const { return GetComponent<engine::VideoStream>(); }
};

}  // namespace Skipstone
