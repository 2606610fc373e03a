#pragma once
// VideoStream: a component that plays a video named by an address (an online
// video, or whatever the implementation can resolve), as the game's streamed
// video players see it.
//
// Preload() (or Preload(address), the load by address) gets the configured
// `url` ready; `ready` fires once it can play
// (at the start, or at its seek target), `loadError` when it cannot. Seek
// lands later with `seekCompleted`. Events are raised on the main thread from
// the frame step, never inside the call that caused them. Implementations:
// LocalVideoStream (local files through a VideoPlayer on the same object) and
// FakeVideoStream (tests).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoEvent.h"

namespace engine {

class VideoPlayer;

class VideoStream : public Component {
  ENGINE_TYPE_NAME(VideoStream)

 public:
  // The configured address.
  std::string url;
  // The object shown while the video loads (a spinner), set in the scene;
  // may be empty. The stream does not show or hide it by itself: its owner
  // does, so it can also hide it when it gives up on the video.
  Ref<GameObject> loadingIndicator;

  // Prepares the configured address.
  void Preload() { Preload(url); }
  // Sets the address and prepares it; a new address replaces the old video.
  virtual void Preload(const std::string& address) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Seek(double seconds) = 0;

  virtual double time() const = 0;
  // Seconds; 0 until known.
  virtual double length() const = 0;
  virtual bool isReady() const = 0;
  virtual bool isPlaying() const = 0;
  virtual float playbackSpeed() const = 0;
  virtual void set_playbackSpeed(float speed) = 0;

  // The player that shows the picture, when there is one.
  virtual VideoPlayer* videoPlayer() const { return nullptr; }

  void RemapReferences(const CloneMap& map) override { map.Remap(loadingIndicator); }

  VideoEvent<> ready;
  VideoEvent<const std::string&> loadError;
  VideoEvent<> seekCompleted;
};

}  // namespace engine
