/*
 * Creates the music group on demand in the current world's mixer and sends sources through it;
 * with no current world, Route leaves the source as it was.
 */
#include "media/MusicMixerGroup.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

bool MusicMixerGroup::Ensure() {
  engine::World* world = engine::World::Current();
  if (!world) return false;
  auto& mixer = world->Service<engine::AudioMixer>();
  if (!mixer.HasGroup(kGroup)) mixer.AddGroup(std::string(kGroup), std::string(kVolumeParameter));
  return true;
}

void MusicMixerGroup::Route(engine::AudioSource& source) {
  if (Ensure()) source.set_outputAudioMixerGroup(std::string(kGroup));
}
