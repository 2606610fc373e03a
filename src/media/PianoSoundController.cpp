/*
 * Turns each note into one pooled audio source: an object is taken, given clip, pitch and volume,
 * started if it has a clip, stamped with a fresh generation number and handed to a coroutine that
 * waits out the note. A short fade then ends the note and the object returns to the pool. Whatever
 * acts later compares its number with the object's current one and does nothing if they differ, so
 * every path that starts a note must issue a number before starting its coroutine.
 */
#include "media/PianoSoundController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "chart/BoxBaseData.h"
#include "engine/audio/AudioResources.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "media/SoundFontData.h"
#include "ui/GameObjectPool.h"

namespace {

// Equal temperament: 12 semitones give 2, -12 give 0.5 and 7 give about 1.498.
float PitchOf(float semitones) { return std::pow(2.0f, semitones / 12.0f); }

}  // namespace

void PianoSoundController::Awake() {
  SingletonComponent::Awake();
  // An instance that is not the registered singleton stops here and has no pool.
  if (Instance() != this) return;
  engine::Ref<PianoSoundController> self(this);
  // Each sound object is made ready to sound as it is made: its output
  // record and its place among the generations, so that its first note in
  // play takes nothing from the heap.
  soundPool = std::make_shared<GameObjectPool>([self](engine::GameObject* created) {
    if (auto* source = created->GetComponent<engine::AudioSource>()) source->PrepareOutput();
    if (self) self->generations_.try_emplace(KeyOf(created), kNoGeneration);
  });
  engine::GameObject* fresh = CreateSoundObject();
  fresh->transform()->SetParent(transform());
  // The template stays inactive under this controller; it is only the model handed to the pool for
  // its copies.
  fresh->SetActive(false);
  template_ = engine::Ref<engine::GameObject>(fresh);
  StartCoroutine(soundPool->PreCachedCor(fresh, nullptr, kPreCachedObjects));
}

engine::GameObject* PianoSoundController::CreateSoundObject() {
  engine::GameObject* object = engine::GameObject::New("SoundObject");
  object->AddComponent<engine::AudioSource>()->set_playOnAwake(false);
  return object;
}

uint64_t PianoSoundController::KeyOf(const engine::GameObject* object) {
  engine::HandleId id = object->handle();
  // The slot fills the upper 32 bits and the handle's own generation the lower: slot 3, generation
  // 5 gives 3 * 2^32 + 5 = 12884901893. This generation belongs to the handle, not to the note
  // numbers stored under the key.
  return (uint64_t(id.slot) << 32) | id.generation;
}

uint64_t PianoSoundController::NextGeneration(const engine::GameObject* object) {
  // Numbers start at 1 and rise by one, so no two notes share one and none equals kNoGeneration.
  uint64_t generation = nextGeneration_++;
  generations_[KeyOf(object)] = generation;
  return generation;
}

bool PianoSoundController::IsCurrent(const engine::GameObject* object, uint64_t generation) const {
  auto it = generations_.find(KeyOf(object));
  return it != generations_.end() && it->second == generation;
}

engine::GameObject* PianoSoundController::SoundingWith(uint64_t generation) const {
  if (!soundPool) return nullptr;
  for (const engine::Ref<engine::GameObject>& object : soundPool->inUseObjects)
    if (engine::GameObject* sounding = object.get(); sounding && IsCurrent(sounding, generation)) return sounding;
  return nullptr;
}

void PianoSoundController::OnDestroy() {
  // The release fades complete into this controller: none outlives it.
  engine::Tweens::KillById(engine::TweenId(static_cast<const engine::Object*>(this)));
}

engine::GameObject* PianoSoundController::TakeSoundObject() {
  engine::GameObject* object = soundPool ? soundPool->Take() : nullptr;
  if (!object) {
    object = CreateSoundObject();
    // Entered as in use like a pooled one, so StopSound and SoundingWith can find it.
    if (soundPool) soundPool->AddInUse(engine::Ref<engine::GameObject>(object));
  }
  // A fade left on this source would otherwise go on lowering the volume of the new note.
  if (auto* source = object->GetComponent<engine::AudioSource>()) engine::Tweens::KillByTarget(source);
  return object;
}

// ------------------------------------------------------------------ playing

void PianoSoundController::PlaySound(const BoxBaseData& note, const ISoundFontVoice* singer, int index) {
  if (singer && singer->IsVoiceEnabled()) {
    PlaySoundFont(note, *singer);
    return;
  }
  // InstOffsets limits the index even when there are no custom instruments, because the pitch
  // below reads it either way.
  if (index < 0 || index >= static_cast<int>(InstOffsets.size()) ||
      (!customInstruments.empty() && index >= static_cast<int>(customInstruments.size()))) {
    engine::Log::Error("PianoSoundController: no instrument " + std::to_string(index));
    return;
  }
  std::shared_ptr<engine::AudioClip> clip = customInstruments.empty() ? nullptr : customInstruments[index];
  engine::GameObject* object = TakeSoundObject();
  auto* source = object->GetComponent<engine::AudioSource>();
  source->set_clip(clip);
  if (source->isPlaying()) source->Stop();
  source->set_volume(1);
  // Subtracted in 64 bits so that extreme midi values cannot overflow. Midi 60 with offset 48 is
  // 12 semitones up, a pitch of 2.
  source->set_pitch(PitchOf(float(int64_t{note.midi} - InstOffsets[index])));
  if (clip) source->Play();
  uint64_t generation = NextGeneration(object);
  StartCoroutine(backSoundToCache(engine::Ref<engine::GameObject>(object), note.length, generation));
}

int PianoSoundController::FoldedDistance(int key, int root) {
  // In whole octaves at once, and in 64 bits: a chart key may be any int.
  const int64_t distance = int64_t{key} - root;
  // Distance 13 gives 12 % 12 + 1 = 1, while 12 and 24 both give 12: a whole octave above never
  // folds to 0.
  if (distance > 0) return static_cast<int>((distance - 1) % 12 + 1);
  // The mirror image below the root: -13 becomes -1 and -24 becomes -12.
  if (distance < -12) return static_cast<int>(-((-distance - 1) % 12 + 1));
  return static_cast<int>(distance);
}

void PianoSoundController::PlaySoundFont(const BoxBaseData& note, const ISoundFontVoice& singer) {
  const SoundFontData* font = singer.VoiceFont();
  if (!font || !AcceptsSampleRate()) return;
  // The sum is formed in 64 bits and clamped, so a large offsetKey cannot wrap the key round.
  const int key = static_cast<int>(std::clamp<int64_t>(int64_t{note.midi} + font->offsetKey,
                                                      std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  const SFZItem* found = font->GetSoundItem(key);
  if (!found) return;
  // A copy, because its end may be adjusted here and the coroutine needs the region after this
  // call has returned.
  SFZItem region = *found;
  region.end = std::max(region.end, region.offset);
  float length = note.length > 0.01f ? note.length : minLength;
  float pitch = PitchOf(float(FoldedDistance(key, region.RootKey())));

  engine::GameObject* object = TakeSoundObject();
  auto* source = object->GetComponent<engine::AudioSource>();
  source->set_clip(singer.VoiceClip());
  source->set_pitch(pitch);
  if (source->isPlaying()) source->Stop();
  source->set_volume(1);
  // A position in the clip, so pitch plays no part: offset 24000 at 48000 samples per second is
  // 0.5 s.
  source->set_time(SamplesToSeconds(float(region.offset)));
  if (source->clip()) source->Play();
  uint64_t generation = NextGeneration(object);
  StartCoroutine(backSoundToCache(engine::Ref<engine::GameObject>(object), length, region, generation));
}

bool PianoSoundController::AcceptsSampleRate() {
  if (sampleRate > 0) {
    refusedSampleRate_.reset();
    return true;
  }
  // An empty optional differs from every rate, so the first bad one is reported. Since a good rate
  // clears it, the same bad rate is reported again if it returns later.
  if (refusedSampleRate_ != sampleRate) {
    engine::Log::Error("PianoSoundController: sample rate " + std::to_string(sampleRate) +
                       " is not above 0; sound-font notes are not played");
    refusedSampleRate_ = sampleRate;
  }
  return false;
}

void PianoSoundController::playSound(int noteId, float length, bool /*unused*/, float volume) {
  // Stays set after the call; PlayPianoNote reads the volume from here.
  noteVolume = volume;
  PlayPianoNote(noteId, length);
}

std::shared_ptr<engine::AudioClip> PianoSoundController::FallbackClip() {
  if (!Instrument1) Instrument1 = engine::Resources::Load<engine::AudioClip>("Audio/Piano/Instrument1");
  return Instrument1;
}

std::shared_ptr<engine::AudioClip> PianoSoundController::PianoClip(int noteId) {
  // The first key played fills the list for all 88 keys; a list that already has entries is used
  // as it is, even a shorter one.
  if (listPianoNotes.empty()) {
    for (int id = START_INDEX_NOTE; id <= END_INDEX_NOTE; ++id)
      listPianoNotes.push_back(engine::Resources::Load<engine::AudioClip>("Audio/Piano/note_" + std::to_string(id)));
  }
  // A key below 21 wraps to a huge unsigned index and fails the size test, so one comparison
  // covers both ends.
  size_t index = size_t(noteId - START_INDEX_NOTE);
  return index < listPianoNotes.size() ? listPianoNotes[index] : nullptr;
}

void PianoSoundController::PlayPianoNote(int noteId, float length) {
  engine::GameObject* object = TakeSoundObject();
  auto* source = object->GetComponent<engine::AudioSource>();
  if (source->isPlaying()) source->Stop();
  if (noteId >= START_INDEX_NOTE && noteId <= END_INDEX_NOTE) {
    source->set_pitch(1);
    source->set_clip(PianoClip(noteId));
  } else {
    engine::Log::Warning("PLAY UNWANT NOTE ID " + std::to_string(noteId));
    source->set_clip(FallbackClip());
    // With baseNote 60, key 110 is 110 - 45 - 60 = 5 semitones up, a pitch of about 1.335.
    source->set_pitch(PitchOf(float(noteId - 45 - baseNote)));
  }
  source->set_volume(noteVolume);
  if (source->clip()) source->Play();
  uint64_t generation = NextGeneration(object);
  StartCoroutine(backSoundToCache(engine::Ref<engine::GameObject>(object), length, generation));
}

// ------------------------------------------------------------------ releasing

engine::Routine PianoSoundController::backSoundToCache(engine::Ref<engine::GameObject> object, float length,
                                                       uint64_t generation) {
  co_await engine::WaitForSeconds(length);
  Release(object, generation);
}

engine::Routine PianoSoundController::backSoundToCache(engine::Ref<engine::GameObject> object, float length,
                                                       SFZItem region, uint64_t generation) {
  if (!object) co_return;
  auto* source = object->GetComponent<engine::AudioSource>();
  // Pitch shortens the time a stretch of samples takes, so region times below are divided by it. A
  // pitch of 0 or less is read as 1 to keep the division valid.
  const float p = source && source->pitch() > 0 ? source->pitch() : 1.0f;
  const float rate = float(sampleRate);
  float timeLength = length;
  // A region of 48000 samples at rate 48000 and pitch 2 lasts 0.5 s; a note no longer than that
  // needs no loop.
  if (timeLength <= float(region.end - region.offset) / rate / p) {
    co_await engine::WaitForSeconds(timeLength);
    Release(object, generation);
    co_return;
  }
  const float soundFontStart = float(region.offset) / rate / p;
  const float soundFontEnd = float(region.end) / rate / p;
  const float soundFontLoopStart = float(region.loop_start) / rate / p;
  // A loop_end of 0 or less falls back to the region's end.
  const float soundFontLoopEnd = float(region.loop_end > 0 ? region.loop_end : region.end) / rate / p;
  const float timeLoop = soundFontLoopEnd - soundFontLoopStart;

  co_await engine::WaitForSeconds(soundFontLoopEnd - soundFontStart);
  timeLength -= soundFontLoopEnd - soundFontStart;
  // Without timeLoop > 0 an empty loop would never use up timeLength. Trace at pitch 1: offset 0,
  // loop 0.5 to 1.5 s, end 2 s, note 4 s, minLength 0.2. The first wait leaves 2.5; 2.7 and then
  // 1.7 exceed 1.5, so two rounds of 1 s run; 0.7 does not, and the last 0.5 s is waited out
  // below. The waits add up to 4 s.
  while (timeLoop > 0 && timeLength + minLength > soundFontEnd - soundFontLoopStart) {
    co_await engine::WaitForSeconds(timeLoop);
    timeLength -= timeLoop;
    // During the wait the object may have been destroyed, stopped or taken for another note;
    // seeking it then would disturb that note.
    if (!object || !IsCurrent(object.get(), generation)) co_return;
    source = object->GetComponent<engine::AudioSource>();
    // Multiplying by p undoes the division above and gives clip seconds again, which set_time
    // expects.
    source->set_time(p * soundFontLoopStart);
    if (!source->isPlaying()) source->Play();
  }
  if (timeLength > 0) co_await engine::WaitForSeconds(timeLength);
  Release(object, generation);
}

void PianoSoundController::Release(engine::Ref<engine::GameObject> object, uint64_t generation) {
  // A release that comes after StopSound or after the object was taken again ends here.
  if (!object || !IsCurrent(object.get(), generation)) return;
  auto* source = object->GetComponent<engine::AudioSource>();
  if (!source) return;
  engine::Ref<engine::AudioSource> target(source);
  // Small captures, held inside the callbacks themselves: a release takes
  // nothing from the heap. The fade carries this controller's id, and the
  // controller kills its fades as it goes, so the completion may name it
  // directly; the object is found again by its generation.
  engine::DoFloat([target] { return target ? target->volume() : 0.0f; },
                  [target](float v) {
                    if (target) target->set_volume(v);
                  },
                  0.0f, minLength)
      .SetTarget(source)
      .SetId(engine::TweenId(static_cast<const engine::Object*>(this)))
      .OnComplete([this, generation] {
        // If the object was given a new number during the fade, nothing is found and nothing is
        // returned to the pool twice.
        engine::GameObject* sounding = SoundingWith(generation);
        if (sounding && soundPool) soundPool->PutBack(engine::Ref<engine::GameObject>(sounding));
      });
}

int PianoSoundController::StopSound() {
  if (!soundPool) return 0;
  // The loop walks a copy, so returning objects to the pool cannot upset the iteration.
  std::vector<engine::Ref<engine::GameObject>> sounding = soundPool->inUseObjects;
  int stopped = 0;
  for (auto& object : sounding) {
    if (!object) continue;
    if (auto* source = object->GetComponent<engine::AudioSource>()) {
      source->Pause();
      engine::Tweens::KillByTarget(source);
    }
    // Coroutines still waiting on this note now hold an outdated number and will leave the object
    // alone.
    NextGeneration(object.get());
    soundPool->PutBack(object);
    ++stopped;
  }
  return stopped;
}

void PianoSoundController::SetInstOffsets(const std::vector<int>& offsets) {
  // A list of any other length is replaced as a whole, not padded or cut.
  InstOffsets = offsets.size() == 4 ? offsets : defaultInstOffsets;
}
