/*
 * Sorts clips into music or effects by their length, at once or after a coroutine wait.
 */
#include "media/PlaySoundOnEnable.h"

#include "engine/core/Ref.h"
#include "media/AudioManager2.h"
#include "util/DelayUtil.h"

void PlaySoundOnEnable::OnEnable() {
  if (timeDelay > 0) {
    // The handle is tested again after the wait, because the component may be gone by then.
    engine::Ref<PlaySoundOnEnable> self(this);
    StartCoroutine(DelayUtil::WaitAndInvoke(timeDelay, [self] {
      if (self) self->PlayAll();
    }));
    return;
  }
  PlayAll();
}

void PlaySoundOnEnable::PlayAll() {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  for (const auto& clip : listAudioClip) {
    if (!clip) continue;
    if (clip->length() > kMusicLongerThan) {
      audio->PlayBGMusic(clip, true);
    } else {
      audio->PlaySFX(clip);
    }
  }
}
