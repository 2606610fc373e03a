/*
 * Passes the whole clip list to PlaySoundClips on each trigger.
 */
#include "media/PlaySoundTrigger.h"

#include "media/PlaySoundClips.h"

void PlaySoundTrigger::Trigger() { PlaySoundClips::AsEffects(listAudioClip); }
