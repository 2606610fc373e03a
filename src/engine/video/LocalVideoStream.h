#pragma once
// LocalVideoStream: a VideoStream over local files, played by the VideoPlayer
// on the same object (added when missing, with playOnAwake off).
//
// An address goes through `resolveAddress` first when it is set, so a game can
// map online addresses to files it ships or has cached; without it,
// DefaultResolve applies: absolute paths and file:// URLs play as they are, a
// relative path names a file under the content folder or, failing that, the
// streaming-assets folder, a packaged address its streaming file, and any
// other address (http, https, ...) fails with loadError ("only local files
// can be played"): nothing is contacted.
// `ready` fires when the player has the first picture (prepareCompleted);
// the player's errors become loadError and its seekCompleted this stream's.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/video/VideoStream.h"

namespace engine {

class LocalVideoStream final : public VideoStream {
  ENGINE_COMPONENT(LocalVideoStream)

 public:
  LocalVideoStream() = default;
  // A copy keeps the settings; it binds to the player on its own object.
  LocalVideoStream(const LocalVideoStream& other);

  // Maps an address to a local path or file:// URL; empty means "cannot play".
  std::function<std::string(const std::string&)> resolveAddress;
  static std::string DefaultResolve(const std::string& address);

  using VideoStream::Preload;
  void Preload(const std::string& address) override;
  void Play() override;
  void Pause() override;
  void Seek(double seconds) override;
  double time() const override;
  double length() const override;
  bool isReady() const override { return ready_; }
  bool isPlaying() const override;
  float playbackSpeed() const override;
  void set_playbackSpeed(float speed) override;
  VideoPlayer* videoPlayer() const override;

  void OnDestroy() override;

 private:
  VideoPlayer& Player();
  void Detach();

  Ref<VideoPlayer> player_;
  Subscription onPrepared_, onError_, onSeek_;
  bool ready_ = false;
};

}  // namespace engine
