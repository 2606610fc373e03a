/*
 * Advances registered video players from one world stage hook, handing each the scaled or unscaled
 * frame delta it asks for. Add and Remove edit the list, while the step walks a copy and
 * afterwards purges references that have gone null.
 */
#include "engine/video/VideoPlayerService.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

VideoPlayerService::VideoPlayerService(World& world)
    : world_(world), hook_(world.AddStageHook(FrameStage::AfterTime, [this] { Step(); })) {}

// Members die in reverse order, so without this reset both player lists would go before the hook
// whose callback uses them.
VideoPlayerService::~VideoPlayerService() { hook_.reset(); }

void VideoPlayerService::Add(VideoPlayer& player) {
  Ref<VideoPlayer> ref(&player);
  if (std::find(players_.begin(), players_.end(), ref) == players_.end()) players_.push_back(ref);
}

void VideoPlayerService::Remove(VideoPlayer& player) {
  Ref<VideoPlayer> ref(&player);
  std::erase(players_, ref);
}

bool VideoPlayerService::waitsForDecoder() const {
  // Tests whether a value is set, so an explicit false also overrides the platform check.
  if (waitForDecoder) return *waitForDecoder;
  const Platform* platform = world_.FindService<Platform>();
  return !platform || !platform->backend() || platform->backend()->isHeadless();
}

void VideoPlayerService::Step() {
  bool wait = waitsForDecoder();
  const TimeState& time = world_.time();
  // A step may add or remove players: it walks a copy, kept across frames.
  std::vector<Ref<VideoPlayer>>& players = stepping_;
  // A player added during the walk first advances next frame; one removed is still visited, hence
  // the null and enabled checks below.
  players = players_;
  for (auto& ref : players) {
    VideoPlayer* player = ref.get();
    if (!player || !player->isActiveAndEnabled()) continue;
    double delta = player->timeSource == VideoTimeSource::UnscaledGameTime ? time.unscaledDeltaTime : time.deltaTime;
    // Caught per player, so one that throws does not keep the rest from advancing.
    try {
      player->Advance(delta, wait);
    } catch (const std::exception& e) {
      Log::Error(std::string("VideoPlayer step: ") + e.what());
    }
  }
  players.clear();
  std::erase_if(players_, [](const Ref<VideoPlayer>& r) { return !r; });
}

}  // namespace engine
