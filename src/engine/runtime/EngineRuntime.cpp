#include "engine/runtime/EngineRuntime.h"

#include "engine/assets/AssetWorker.h"
#include "engine/audio/AudioDecodeWorker.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/fx/ColliderPointer.h"
#include "engine/render/Renderer.h"
#include "engine/services/Haptics.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void SetUpWorld(World& world, const RuntimeOptions& options) {
  world.Service<Renderer>();
  world.Service<ColliderPointer>().blockedAt = [&world](Vec2 screenPoint) {
    return world.Service<EventSystem>().Raycast(screenPoint).isValid();
  };
  // Made now rather than on a first buzz, which would come in a played frame.
  world.Service<Haptics>();
  auto& mixer = world.Service<AudioMixer>();
  if (options.openAudioDevice) mixer.OpenDevice();
}

void WaitForBackgroundWork(World& world) {
  // Neither worker hands work to the other, so one wait each leaves both idle.
  if (auto* assets = world.FindService<AssetWorker>()) assets->WaitIdle();
  if (auto* audio = world.FindService<AudioDecodeWorker>()) audio->WaitIdle();
}

}  // namespace engine
