#include "media/SoundManager.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

void SoundManager::Sounds(bool on) {
  engine::World* world = engine::World::Current();
  if (!world) return;
  auto& mixer = world->Service<engine::AudioMixer>();
  float current = 0;
  if (!mixer.GetFloat(kMusicVolumeParameter, &current))
    mixer.AddGroup(std::string(kMusicGroup), std::string(kMusicVolumeParameter));
  mixer.SetFloat(kMusicVolumeParameter, on ? kOnDecibels : kOffDecibels);
}
