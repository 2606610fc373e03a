#pragma once
// PianoSoundController: sings chart notes, one pooled sound object per note
// so notes overlap freely (SingletonComponent, kept across scene changes).
// A sound object is a scene-root object with one audio source; four are made
// ahead, at once, when the player is created, and the pool copies one
// more whenever all are busy.
//
//  - PlaySound: a character with its voice on sings from its sound font
//    (PlaySoundFont); otherwise the instrument clip of the index plays at
//    2^((midi - InstOffsets[index]) / 12) (no custom instruments: the object
//    plays nothing for the note's length).
//  - PlaySoundFont: the region for midi + the font's offsetKey, pitched by
//    the key's distance to the region's root folded into -12..12 (a ratio of
//    0.5..2), starting at the region's offset; a note longer than the
//    region loops its sustain part. A note of 0.01 s or less lasts minLength.
//  - Release: after the note, the volume fades to 0 over minLength (a tween
//    tagged with the player) and the object goes back to the pool, still
//    active, its source not stopped.
//  - PlayPianoNote: the sample of keys 21..108; other keys warn "PLAY UNWANT
//    NOTE ID " + id and play Instrument1 at 2^((id - 45 - baseNote) / 12).
//
// Decisions of this build:
//  - StopSound pauses and returns every sounding note and cancels their
//    pending releases: each sound object carries a generation number, bumped
//    whenever the object is taken or stopped, and a release acts only on the
//    generation it was started for (so a note taken right after is never
//    faded by a stale release).
//  - An instrument index outside InstOffsets, or outside a non-empty
//    customInstruments, logs an error and plays nothing.
//  - A font without regions plays nothing.
//  - A sampleRate of 0 or less would make every time of a region infinite
//    or NaN, so the note's release would never come: sound-font notes are
//    refused (the character sings nothing) with one error line for each bad
//    value set, until a good rate is set again.
//  - A region whose end lies before its offset is read as ending at its
//    offset (a region of no length), so its note lasts the note's length.
//  - The mixer group of the scene is not applied: notes play into the master.
//  - When the scene gives no samples, the piano notes and Instrument1 come
//    from the content folder ("Audio/Piano/note_<id>", "Audio/Piano/
//    Instrument1") on first use.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "media/ISoundFontVoice.h"
#include "media/SFZItem.h"

class BoxBaseData;
class GameObjectPool;

class PianoSoundController : public SingletonComponent<PianoSoundController> {
  ENGINE_COMPONENT(PianoSoundController)

 public:
  static constexpr int START_INDEX_NOTE = 21;
  static constexpr int END_INDEX_NOTE = 108;
  static constexpr int kPreCachedObjects = 4;

  std::shared_ptr<engine::AudioClip> Instrument1;
  std::vector<std::shared_ptr<engine::AudioClip>> customInstruments;
  int baseNote = 60;
  std::vector<int> defaultInstOffsets{60, 62, 64, 66};
  std::vector<int> InstOffsets{48, 50, 52, 54};
  std::vector<std::shared_ptr<engine::AudioClip>> listPianoNotes;  // entry i is key i + 21
  std::shared_ptr<GameObjectPool> soundPool;
  float noteVolume = 0;
  float minLength = 0.2f;
  int sampleRate = 48000;

  void Awake() override;
  void OnDestroy() override;

  void PlaySound(const BoxBaseData& note, const ISoundFontVoice* singer, int index);
  void PlaySoundFont(const BoxBaseData& note, const ISoundFontVoice& singer);
  // Stores `volume` in noteVolume and plays piano key `noteId`; `unused` is
  // kept for its callers' signature.
  void playSound(int noteId, float length, bool unused, float volume);
  // Pauses and returns every sounding note; returns how many.
  int StopSound();
  // InstOffsets := the list when it has exactly 4 entries, else defaultInstOffsets.
  void SetInstOffsets(const std::vector<int>& offsets);
  // The default instrument, Instrument1 (loaded on first use when unset).
  std::shared_ptr<engine::AudioClip> FallbackClip();
  bool checkInit() const { return true; }
  float SamplesToSeconds(float samples) const { return samples / static_cast<float>(sampleRate); }

  // The key's distance to `root` after octave folding: above the root it
  // lands 1..12 above, 0..12 below stays, further below lands 1..12 below.
  static int FoldedDistance(int key, int root);

 private:
  bool AcceptsSampleRate();
  engine::GameObject* TakeSoundObject();
  static engine::GameObject* CreateSoundObject();
  uint64_t NextGeneration(const engine::GameObject* object);
  bool IsCurrent(const engine::GameObject* object, uint64_t generation) const;
  // The sound object in use whose current generation this is, or none.
  engine::GameObject* SoundingWith(uint64_t generation) const;
  void PlayPianoNote(int noteId, float length);
  engine::Routine backSoundToCache(engine::Ref<engine::GameObject> object, float length, uint64_t generation);
  engine::Routine backSoundToCache(engine::Ref<engine::GameObject> object, float length, SFZItem region,
                                   uint64_t generation);
  void Release(engine::Ref<engine::GameObject> object, uint64_t generation);
  std::shared_ptr<engine::AudioClip> PianoClip(int noteId);
  static uint64_t KeyOf(const engine::GameObject* object);

  engine::Ref<engine::GameObject> template_;
  std::unordered_map<uint64_t, uint64_t> generations_;
  // A sound object made but not yet sounded; no note's generation.
  static constexpr uint64_t kNoGeneration = 0;
  uint64_t nextGeneration_ = 1;
  std::optional<int> refusedSampleRate_;  // the bad rate already reported
};
