/*
 * Start subscribes to the player, and each notification passes through a private handler to the
 * matching event list.
 */
#include "media/VideoPlayerListener.h"

void VideoPlayerListener::Start() {
  if (!videoPlayer) return;
  // The callbacks hold a Ref instead of the bare pointer, so a notification that arrives after
  // this listener is gone does nothing.
  engine::Ref<VideoPlayerListener> self(this);
  started_ = videoPlayer->started.AddListener([self](engine::VideoPlayer& source) {
    if (self) self->HandleVideoStarted(source);
  });
  loopPointReached_ = videoPlayer->loopPointReached.AddListener([self](engine::VideoPlayer& source) {
    if (self) self->HandleVideoEnded(source);
  });
}

void VideoPlayerListener::HandleVideoStarted(engine::VideoPlayer& /*source*/) { OnVideoStart.Invoke(); }
void VideoPlayerListener::HandleVideoEnded(engine::VideoPlayer& /*source*/) { OnVideoStop.Invoke(); }

void VideoPlayerListener::RemapReferences(const engine::CloneMap& map) {
  map.Remap(videoPlayer);
  OnVideoStart.RemapReferences(map);
  OnVideoStop.RemapReferences(map);
}
