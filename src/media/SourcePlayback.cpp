/*
 * Tries UnPause first, so Play runs only when that started nothing.
 */
#include "media/SourcePlayback.h"

#include "engine/audio/AudioSource.h"

void SourcePlayback::PlayOrResume(engine::AudioSource& source) {
  if (source.isPlaying()) return;
  source.UnPause();
  if (!source.isPlaying()) source.Play();
}
