/*
 * Hands each non-null clip to AudioManager2 in one pass; without a manager nothing plays.
 */
#include "media/PlaySoundClips.h"

#include "media/AudioManager2.h"

void PlaySoundClips::AsEffects(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  for (const auto& clip : clips)
    if (clip) audio->PlaySFX(clip);
}
