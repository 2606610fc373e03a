#include "devtools/ScriptMusicClock.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "media/MusicPlayer.h"

namespace ScriptMusicClock {
namespace {

// The unscaled seconds the coming frame adds: the headless backend's fixed
// step (scripts run headless only), else what the last frame took.
double ComingFrameSeconds(engine::World& world) {
  if (const auto* headless = dynamic_cast<const engine::HeadlessBackend*>(world.Service<engine::Platform>().backend()))
    return headless->frameStep();
  return world.time().unscaledDeltaTime;
}

}  // namespace

float TimeJudgedThisFrame(engine::World& world, GameController& game) {
  MusicController* clock = game.musicController.get();
  if (!clock) return 0.0f;
  const float now = clock->GetCurrentTimePlay();
  MusicPlayer* player = clock->musicPlayer.get();
  const engine::AudioSource* track = player ? player->GetAudioSource() : nullptr;
  if (!track || !track->isPlaying()) return now;
  return now + static_cast<float>(ComingFrameSeconds(world) * double(track->pitch()));
}

}  // namespace ScriptMusicClock
