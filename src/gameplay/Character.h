#pragma once
// Character: a stage character. So far its voice: a sound font (one clip
// holding every sample, and a JSON description of its regions) with which
// it sings chart notes through PianoSoundController; the stage item adds
// the looks, animations, tags and roles.
//
// Voice data is there when both the clip and the description are; once
// InitSoundFont has read them it stays only while the description gave a
// font with at least one region (a description that is not JSON, or keeps
// no region, leaves the character without a voice). The voice is enabled
// when forced by InitSoundFont, else by the skin's voice setting, which
// reads false while there is no skin description.
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class BoxBaseData;
class LevelData;
class SoundFontData;

class Character : public engine::Component {
  ENGINE_COMPONENT(Character)

 public:
  std::shared_ptr<engine::AudioClip> SoundFontClip;
  std::shared_ptr<engine::TextAsset> SoundFontTextAsset;
  int soundFontSampleRate = 48000;  // sample frames per second of SoundFontClip
  std::shared_ptr<::SoundFontData> SoundFontData;  // made by InitSoundFont

  bool HasVoiceData() const;
  bool IsVoiceEnabled() const;
  // Keeps `forceVoice`; with voice data, builds the font, shifts it towards
  // `level` (when given) and hands soundFontSampleRate to the note player.
  void InitSoundFont(const LevelData* level, bool forceVoice);
  // With voice data: the note player sings `note` with this character,
  // instrument note_id % 4.
  void Sing(const BoxBaseData& note);

 private:
  bool forceVoice_ = false;
  bool fontRead_ = false;
};
