#include "media/PlaySoundOnDisable.h"

#include "engine/core/World.h"
#include "media/PlaySoundClips.h"

void PlaySoundOnDisable::OnDisable() {
  // A world closing down switches everything off: nothing is heard then.
  if (engine::World* world = engine::World::Current(); world && !world->isQuitting())
    PlaySoundClips::AsEffects(listAudioClip);
}
