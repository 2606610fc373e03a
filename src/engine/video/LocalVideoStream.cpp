#include "engine/video/LocalVideoStream.h"

#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

LocalVideoStream::LocalVideoStream(const LocalVideoStream& other)
    : VideoStream(other), resolveAddress(other.resolveAddress) {}

VideoPlayer* LocalVideoStream::videoPlayer() const {
  if (player_) return player_.get();
  return gameObject() ? gameObject()->GetComponent<VideoPlayer>() : nullptr;
}

VideoPlayer& LocalVideoStream::Player() {
  if (!player_) {
    VideoPlayer* player = gameObject()->GetComponent<VideoPlayer>();
    if (!player) {
      player = gameObject()->AddComponent<VideoPlayer>();
      player->playOnAwake = false;
    }
    player_ = player;
  }
  return *player_;
}

void LocalVideoStream::Detach() {
  if (VideoPlayer* player = player_.get()) {
    player->prepareCompleted.RemoveListener(onPrepared_);
    player->errorReceived.RemoveListener(onError_);
    player->seekCompleted.RemoveListener(onSeek_);
  }
  onPrepared_ = onError_ = onSeek_ = 0;
}

void LocalVideoStream::Preload(const std::string& address) {
  url = address;
  ready_ = false;
  VideoPlayer& player = Player();
  Detach();
  Ref<LocalVideoStream> self(this);
  onPrepared_ = player.prepareCompleted.AddListener([self] {
    if (!self) return;
    self->ready_ = true;
    self->ready.Invoke();
  });
  onError_ = player.errorReceived.AddListener([self](VideoPlayer&, const std::string& message) {
    if (self) self->loadError.Invoke(message);
  });
  onSeek_ = player.seekCompleted.AddListener([self] {
    if (self) self->seekCompleted.Invoke();
  });
  player.playOnAwake = false;
  player.Stop();
  player.set_url(resolveAddress ? resolveAddress(address) : address);
  player.Prepare();
}

void LocalVideoStream::Play() { Player().Play(); }
void LocalVideoStream::Pause() { Player().Pause(); }
void LocalVideoStream::Seek(double seconds) { Player().set_time(seconds); }

double LocalVideoStream::time() const {
  VideoPlayer* player = videoPlayer();
  return player ? player->time() : 0;
}

double LocalVideoStream::length() const {
  VideoPlayer* player = videoPlayer();
  return player ? player->length() : 0;
}

bool LocalVideoStream::isPlaying() const {
  VideoPlayer* player = videoPlayer();
  return player && player->isPlaying();
}

float LocalVideoStream::playbackSpeed() const {
  VideoPlayer* player = videoPlayer();
  return player ? player->playbackSpeed() : 1;
}

void LocalVideoStream::set_playbackSpeed(float speed) { Player().set_playbackSpeed(speed); }

void LocalVideoStream::OnDestroy() { Detach(); }

}  // namespace engine
