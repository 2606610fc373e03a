#pragma once
// VideoPlayerListener: turns a video player's start and end-of-clip
// notifications into two event lists the scene wires to other objects.
// Attached once, before its first frame; a looping video raises
// OnVideoStop at every loop end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/EventAction.h"
#include "engine/video/VideoPlayer.h"

class VideoPlayerListener : public engine::Component {
  ENGINE_COMPONENT(VideoPlayerListener)

 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::EventAction<> OnVideoStart;
  engine::EventAction<> OnVideoStop;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void HandleVideoStarted(engine::VideoPlayer& source);
  void HandleVideoEnded(engine::VideoPlayer& source);

  engine::Subscription started_, loopPointReached_;
};
