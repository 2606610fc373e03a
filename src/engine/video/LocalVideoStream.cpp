/*
 * Plays local files by driving a VideoPlayer on the same object and passing its events on as the
 * stream's own. Preload resolves the address to a path, hooks up the listeners and starts
 * preparing; ready or loadError follows from the player. Commands create the player when there is
 * none, while the getters only look for one and otherwise answer with a neutral value.
 */
#include "engine/video/LocalVideoStream.h"

#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/store/AppPaths.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// The player and the subscriptions are left out, as they belong to the original's object; the copy
// finds or adds its own on first use.
LocalVideoStream::LocalVideoStream(const LocalVideoStream& other)
    : VideoStream(other), resolveAddress(other.resolveAddress) {}

// The cases go from most to least specific and the first match wins, so a file found by Resources
// hides one of the same name in the streaming folder. An empty result means nothing was found.
std::string LocalVideoStream::DefaultResolve(const std::string& address) {
  namespace fs = std::filesystem;
  if (address.empty()) return {};
  if (address.starts_with(AppPaths::kPackagedScheme)) {
    auto path = AppPaths::PackagedFilePath(address);
    return path ? path->string() : std::string();
  }
  // file:// plays; any other scheme is left for the player to refuse (its
  // loadError says why), so nothing is ever contacted.
  if (address.find("://") != std::string::npos) return address;
  fs::path path(address);
  if (path.is_absolute()) return address;
  if (auto found = Resources::Locate(address, {std::string()})) return found->string();
  fs::path streaming = AppPaths::streamingAssetsPath();
  fs::path candidate = (streaming / path).lexically_normal();
  fs::path relative = candidate.lexically_relative(streaming);
  std::error_code ec;
  // The path must stay inside the streaming folder: "a/../b.mp4" normalizes to "b.mp4" and passes,
  // while "../b.mp4" comes out starting with ".." and is refused. The error_code overload answers
  // false on a file system error instead of throwing.
  if (relative.empty() || *relative.begin() == ".." || !fs::is_regular_file(candidate, ec)) return {};
  return candidate.string();
}

VideoPlayer* LocalVideoStream::videoPlayer() const {
  if (player_) return player_.get();
  return gameObject() ? gameObject()->GetComponent<VideoPlayer>() : nullptr;
}

VideoPlayer& LocalVideoStream::Player() {
  if (!player_) {
    VideoPlayer* player = gameObject()->GetComponent<VideoPlayer>();
    if (!player) {
      player = gameObject()->AddComponent<VideoPlayer>();
      // Off at once, so that a player added here waits for Play.
      player->playOnAwake = false;
    }
    player_ = player;
  }
  return *player_;
}

void LocalVideoStream::Detach() {
  onPrepared_.reset();
  onError_.reset();
  onSeek_.reset();
}

void LocalVideoStream::Preload(const std::string& address) {
  url = address;
  ready_ = false;
  VideoPlayer& player = Player();
  // The old listeners go before Stop and the new url, so nothing the player raises for the
  // previous video comes through twice.
  Detach();
  // The listeners hold a Ref, not `this`, and test it, in case the stream is gone when the player
  // calls.
  Ref<LocalVideoStream> self(this);
  onPrepared_ = player.prepareCompleted.AddListener([self] {
    if (!self) return;
    // Set before the event, so a listener that checks the stream finds it ready.
    self->ready_ = true;
    self->ready.Invoke();
  });
  onError_ = player.errorReceived.AddListener([self](VideoPlayer&, const std::string& message) {
    if (self) self->loadError.Invoke(message);
  });
  onSeek_ = player.seekCompleted.AddListener([self] {
    if (self) self->seekCompleted.Invoke();
  });
  // Also needed for a player that was already on the object with playOnAwake set.
  player.playOnAwake = false;
  player.Stop();
  // `url` keeps the address as given; only the player sees the resolved path. Prepare comes last,
  // when the listeners are in place to catch its outcome.
  player.set_url(resolveAddress ? resolveAddress(address) : DefaultResolve(address));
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
