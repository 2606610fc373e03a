#include "gameplay/Character.h"

#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "media/PianoSoundController.h"
#include "media/SoundFontData.h"

bool Character::HasVoiceData() const {
  if (!SoundFontClip || !SoundFontTextAsset) return false;
  return !fontRead_ || (SoundFontData && SoundFontData->HasRegions());
}

bool Character::IsVoiceEnabled() const { return HasVoiceData() && forceVoice_; }

void Character::InitSoundFont(const LevelData* level, bool forceVoice) {
  forceVoice_ = forceVoice;
  if (!SoundFontClip || !SoundFontTextAsset) return;
  SoundFontData = ::SoundFontData::Load(SoundFontClip, SoundFontTextAsset);
  fontRead_ = true;
  if (!SoundFontData) return;
  if (level) SoundFontData->SetOffsetKey(*level);
  if (PianoSoundController* player = PianoSoundController::Instance()) player->sampleRate = soundFontSampleRate;
}

void Character::Sing(const BoxBaseData& note) {
  if (!HasVoiceData()) return;
  if (PianoSoundController* player = PianoSoundController::Instance()) player->PlaySound(note, this, note.note_id % 4);
}
