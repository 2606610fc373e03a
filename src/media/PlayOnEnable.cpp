/*
 * Triggers the particle burst before the sound, and reaches AudioManager2 only when that singleton
 * exists.
 */
#include "media/PlayOnEnable.h"

#include "engine/fx/ParticleSystem.h"
#include "media/AudioManager2.h"

void PlayOnEnable::OnEnable() {
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Play();
  if (soundFx.empty()) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(soundFx, "", -1);
}
