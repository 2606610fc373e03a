/*
 * Awake prepares the audio source and click clips, Start applies the stored setting to the mixer,
 * and BitSound steps through the pattern on that source.
 */
#include "media/SoundManager.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "media/MusicMixerGroup.h"

void SoundManager::Awake() {
  SingletonComponent::Awake();
  // An object that is not the registered instance stops here, with no source added and no clips
  // loaded.
  if (Instance() != this) return;
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  SFX = engine::Ref<engine::AudioSource>(source);
  if (!blip) blip = engine::Resources::Load<engine::AudioClip>(std::string(kBlipPath));
  if (!blop) blop = engine::Resources::Load<engine::AudioClip>(std::string(kBlopPath));
}

void SoundManager::Start() { Sounds(engine::PreferenceStore::Default().GetInt(kSoundKey, 1) == 1); }

void SoundManager::RemapReferences(const engine::CloneMap& map) { map.Remap(SFX); }

void SoundManager::Sounds(bool on) {
  if (!MusicMixerGroup::Ensure()) return;
  engine::World::Current()->Service<engine::AudioMixer>().SetFloat(MusicMixerGroup::kVolumeParameter,
                                                                    on ? kOnDecibels : kOffDecibels);
}

void SoundManager::BitSound() {
  auto& clip = bitCount == 0 ? blip : blop;
  if (SFX && clip) SFX->PlayOneShot(clip);
  // Runs 0, 1, 2, 3, then 0 again, and advances even when nothing could be played, so the pattern
  // keeps its place.
  bitCount = bitCount + 1 > 3 ? 0 : bitCount + 1;
}
