#pragma once
// ISoundFontVoice: a singer the note player can sing chart notes with: its
// voice switch, the sound font it sings from and the clip the font's
// regions lie in. The game's characters are such singers.
#include <memory>

#include "engine/audio/AudioClip.h"

class SoundFontData;

class ISoundFontVoice {
 public:
  virtual ~ISoundFontVoice() = default;
  virtual bool IsVoiceEnabled() const = 0;
  // The font the notes are sung from; none before one is built.
  virtual const SoundFontData* VoiceFont() const = 0;
  virtual const std::shared_ptr<engine::AudioClip>& VoiceClip() const = 0;
};
