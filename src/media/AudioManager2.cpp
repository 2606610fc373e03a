#include "media/AudioManager2.h"

#include "engine/store/PreferenceStore.h"

float AudioManager2::musicVolume() const {
  return engine::PreferenceStore::Default().GetFloat(MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE);
}

float AudioManager2::sfxVolume() const {
  return engine::PreferenceStore::Default().GetFloat(SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE);
}

void AudioManager2::EffectOn(bool on) {
  engine::PreferenceStore::Default().SetFloat(SFX_VOLUME_KEY, on ? DEFAULT_VOLUME_VALUE : 0.0f);
}

void AudioManager2::MusicOn(bool on) {
  engine::PreferenceStore::Default().SetFloat(MUSIC_VOLUME_KEY, on ? DEFAULT_MUSIC_VALUE : 0.0f);
}
