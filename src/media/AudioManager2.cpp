/*
 * Plays music on one channel and effects and voices on two growing pools of sources, all on the
 * same game object. Levels and the loop flag live in the preference store and are read back at
 * each use, so the setters write there first and then update the live sources. Music changes
 * either at once or through a fade coroutine, and a second coroutine repeats a range of the clip.
 * Coroutines check the channel again after each wait, because it may be destroyed in between.
 */
#include "media/AudioManager2.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Time.h"
#include "media/MusicMixerGroup.h"
#include "media/SourcePlayback.h"

namespace {

engine::PreferenceStore& Store() { return engine::PreferenceStore::Default(); }

}  // namespace

void AudioManager2::Awake() {
  SingletonComponent::Awake();
  if (Instance() != this) return;  // a duplicate is on its way out: it needs no channel
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
  bgmSource = engine::Ref<engine::AudioSource>(source);
  MusicMixerGroup::Route(*source);
  // Passing each stored level through its own setter applies it to the sources. It also writes the
  // value back, so a first run leaves the defaults in the store.
  ChangeBGMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  ChangeVoiceVolume(voiceVolume());
}

// A cloned manager must refer to the clone's own sources; otherwise it would go on driving those
// of the object it was copied from.
void AudioManager2::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bgmSource);
  for (auto& s : audioSourcesSFX) map.Remap(s);
  for (auto& s : audioSourcesVoices) map.Remap(s);
}

// ------------------------------------------------------------------ settings

float AudioManager2::musicVolume() const { return Store().GetFloat(MUSIC_VOLUME_KEY, DEFAULT_MUSIC_VALUE); }
float AudioManager2::sfxVolume() const { return Store().GetFloat(SFX_VOLUME_KEY, DEFAULT_VOLUME_VALUE); }
float AudioManager2::voiceVolume() const { return Store().GetFloat(VOICES_VOLUME_KEY, DEFAULT_VOLUME_VALUE); }
float AudioManager2::AllSoundValue() const { return Store().GetFloat(ALL_SOUND_KEY, 1.0f); }
void AudioManager2::set_AllSoundValue(float value) { Store().SetFloat(ALL_SOUND_KEY, value); }
// The flag is stored as a float: exactly 1 means loop, anything else means no loop, and a missing
// key counts as loop.
bool AudioManager2::bgmISLOOP() const { return Store().GetFloat(BGM_ISLOOP_KEY, 1.0f) == 1.0f; }
void AudioManager2::set_bgmISLOOP(bool loop) { Store().SetFloat(BGM_ISLOOP_KEY, loop ? 1.0f : 0.0f); }

// ------------------------------------------------------------------ music

void AudioManager2::StopBGM() {
  if (bgmSource) bgmSource->Stop();
}

void AudioManager2::PauseBGM() {
  if (bgmSource) bgmSource->Pause();
}

void AudioManager2::PlayBGMusic(const std::string& clipName) {
  auto clip = LoadClip(SoundType::Background, clipName, "");
  // A missing clip returns before the channel is touched, so the current music plays on.
  if (!clip) {
    engine::Log::Info("Not found BGMusic: " + clipName);
    return;
  }
  PlayBGMusic(std::move(clip), true);
}

void AudioManager2::PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade) {
  engine::AudioSource* channel = bgmSource.get();
  if (!channel) return;
  // Asking again for the music that is already playing must not restart it.
  if (channel->clip() == clip && channel->isPlaying()) return;
  if (fade) {
    // The old clip stays on the channel until the fade-out ends, so GetBgmClip keeps answering it
    // for that time.
    StartCoroutine(FadeBGMusic(std::move(clip)));
    return;
  }
  channel->set_clip(clip);
  if (clip) channel->Play();
  channel->set_volume(musicVolume());
  channel->set_loop(bgmISLOOP());
}

std::shared_ptr<engine::AudioClip> AudioManager2::GetBgmClip() const {
  return bgmSource ? bgmSource->clip() : nullptr;
}

// Fades the old clip out, swaps, and fades the new one in. A channel without a clip skips the
// first half, and a null target ends in silence with the channel stopped.
engine::Routine AudioManager2::FadeBGMusic(std::shared_ptr<engine::AudioClip> to) {
  float t = MUSIC_FADE_SECONDS;
  if (bgmSource && bgmSource->clip()) {
    while (t > 0) {
      if (!bgmSource) co_return;
      // The stored level is read every frame, so a change of setting during the fade is followed.
      // Halfway through, a level of 0.8 gives 0.5 * 0.8 = 0.4.
      bgmSource->set_volume(t / MUSIC_FADE_SECONDS * musicVolume());
      // Unscaled time lets the fade go on while the game's time is stopped.
      t -= engine::Time::unscaledDeltaTime();
      co_await engine::NextFrame{};
    }
  }
  if (!bgmSource) co_return;
  // The last fade step leaves the volume a little above zero; silence it before the swap so the
  // new clip starts from nothing.
  bgmSource->set_volume(0);
  bgmSource->set_clip(to);
  if (!to) {
    bgmSource->Stop();
    co_return;
  }
  t = 0;
  if (!bgmSource->isPlaying()) bgmSource->Play();
  while (t < MUSIC_FADE_SECONDS) {
    if (!bgmSource) co_return;
    bgmSource->set_volume(t / MUSIC_FADE_SECONDS * musicVolume());
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  if (!bgmSource) co_return;
  // The loop above stops short of the full level, so set it exactly. The loop flag is applied here
  // too, not at the swap.
  bgmSource->set_volume(musicVolume());
  bgmSource->set_loop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool isLoop) {
  set_bgmISLOOP(isLoop);
  if (bgmSource) bgmSource->set_loop(bgmISLOOP());
}

void AudioManager2::SetBGMLoop(bool isLoop, float loopStart, float loopEnd) {
  // Equal times are refused as well, so a range that gets through has a length above zero.
  if (loopStart >= loopEnd) {
    engine::Log::Error("Loop end time must be bigger than loop start time");
    return;
  }
  if (loopStart < 0 || loopEnd < 0) {
    engine::Log::Error("Loop time must be bigger than 0");
    return;
  }
  if (!bgmSource || !bgmSource->clip()) {
    engine::Log::Error("Loop range set while the music channel holds no clip");
    return;
  }
  float length = bgmSource->clip()->length();
  if ((length < loopStart || length < loopEnd) && bgmSource->isPlaying())
    engine::Log::Error("Loop time must be bigger than audio clip length");
  StartLoopRoutine(isLoop, loopStart, loopEnd);
}

void AudioManager2::StartLoopRoutine(bool isLoop, float loopStart, float loopEnd) {
  // One range routine at a time: an older one still waiting would wake later and move the channel
  // in the middle of the new range.
  if (bgmLoopRoutine) StopCoroutine(bgmLoopRoutine);
  bgmLoopRoutine = StartCoroutine(SetRangeBGMMusic(isLoop, loopStart, loopEnd));
}

engine::Routine AudioManager2::SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd) {
  // With nothing playing, the routine ends before it stores the loop flag, so the setting stays as
  // it was.
  if (!bgmSource || !bgmSource->isPlaying()) co_return;
  if (loopStart == 0 && loopEnd == 0) {
    RestartChannelAt(0);
  } else {
    set_bgmISLOOP(isLoop);
    RestartChannelAt(loopStart);
    // For a range of 10 to 25 the channel starts at 10 and this waits 15 seconds before the end is
    // scheduled.
    co_await engine::WaitForSeconds(loopEnd - loopStart);
    if (!bgmSource) co_return;
    ScheduleChannelEndAt(loopEnd);
    // Reads the stored flag, not the argument, so SetBGMLoop(false) called during the wait ends
    // the repetition after this pass.
    if (bgmISLOOP()) {
      StartLoopRoutine(isLoop, loopStart, loopEnd);  // its first step moves the channel back at once
    } else {
      bgmSource->Stop();
      // A range that does not repeat leaves the channel empty, so GetBgmClip then answers null.
      bgmSource->set_clip(nullptr);
      co_return;
    }
  }
  if (!bgmSource) co_return;
  bgmSource->set_loop(bgmISLOOP());
  SourcePlayback::PlayOrResume(*bgmSource);
}

// Uses the channel unchecked; the caller must have made sure that it still exists.
void AudioManager2::RestartChannelAt(float seconds) {
  // A fresh voice, not a seek: a seek would keep the end an earlier range
  // scheduled and cut this one short.
  bgmSource->Stop();
  bgmSource->set_time(seconds);
  bgmSource->Play();
}

// Turns a position in the clip into a time on the mixer's clock. At position 24 with an end of 25
// and pitch 2, the end is 0.5 seconds ahead. A position already passed gives now, and a pitch of
// zero or less counts as 1, which avoids a division by zero.
void AudioManager2::ScheduleChannelEndAt(float clipSeconds) {
  const float pitch = bgmSource->pitch() > 0 ? bgmSource->pitch() : 1.0f;
  const double ahead = std::max(0.0, double(clipSeconds) - bgmSource->timeAsDouble()) / pitch;
  bgmSource->SetScheduledEndTime(engine::World::Current()->Service<engine::AudioMixer>().dspTime() + ahead);
}

// ------------------------------------------------------------------ effects and voices

std::string AudioManager2::GetFolder(SoundType type) {
  switch (type) {
    case SoundType::SFX:
      return std::string(AudioPrefKeys::SFX_PATH);
    case SoundType::Voice:
      return std::string(AudioPrefKeys::VOICE_PATH);
    case SoundType::Background:
      return std::string(AudioPrefKeys::BGM_PATH);
  }
  return {};
}

std::shared_ptr<engine::AudioClip> AudioManager2::LoadClip(SoundType type, const std::string& clipName,
                                                           const std::string& folder) {
  // Nothing is put between folder and name, so a folder passed in must end with its own slash:
  // "a/" and "tap" give "a/tap".
  std::string path = (folder.empty() ? GetFolder(type) : folder) + clipName;
  return engine::Resources::Load<engine::AudioClip>(path);
}

void AudioManager2::PlaySFX(const std::string& clipName, const std::string& folder, float volume) {
  auto clip = LoadClip(SoundType::SFX, clipName, folder);
  if (!clip) {
    engine::Log::Info("Not found");
    return;
  }
  engine::AudioSource* source = GetAudioSourceSFX();
  if (!source) return;
  // A volume of zero or less selects the stored effects level, not silence. The level is set on
  // every play because a reused source still has the one from its last sound.
  source->set_volume(volume > 0 ? volume : sfxVolume());
  source->PlayOneShot(std::move(clip));
}

void AudioManager2::PlaySFX(std::shared_ptr<engine::AudioClip> clip, const std::string& /*folder*/) {
  if (!clip) {
    engine::Log::Info("Not found");
    return;
  }
  engine::AudioSource* source = GetAudioSourceSFX();
  if (!source) return;
  source->set_volume(sfxVolume());
  source->PlayOneShot(std::move(clip));
}

void AudioManager2::PlayVoiceClip(const std::string& clipName) {
  auto clip = LoadClip(SoundType::Voice, clipName, "");
  if (!clip) {
    engine::Log::Info("Not found");
    return;
  }
  engine::AudioSource* source = GetAudioSourceVoice();
  if (!source) return;
  source->set_volume(voiceVolume());
  source->PlayOneShot(std::move(clip));
}

// Finds a source in order of preference: a silent one from the pool, a new one while the pool is
// below its limit, or else the first in the pool, whose sound is cut off. With a limit of 3 and
// three sounds playing, a fourth takes over the first source.
engine::AudioSource* AudioManager2::TakeFromPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int max) {
  // Destroyed sources go first, since the code below uses the entries without checking them.
  std::erase_if(pool, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  for (auto& source : pool)
    if (!source->isSounding()) return source.get();
  // A limit of at least 1 means an empty pool never gets here, so front() is valid.
  if (static_cast<int>(pool.size()) >= std::max(1, max)) {
    pool.front()->Stop();
    return pool.front().get();
  }
  auto* added = gameObject()->AddComponent<engine::AudioSource>();
  added->set_playOnAwake(false);
  // Only a starting level; the play methods set their own before they play.
  added->set_volume(sfxVolume());
  pool.emplace_back(added);
  return added;
}

engine::AudioSource* AudioManager2::GetAudioSourceSFX() { return TakeFromPool(audioSourcesSFX, sfxSourceMax); }
engine::AudioSource* AudioManager2::GetAudioSourceVoice() {
  return TakeFromPool(audioSourcesVoices, voiceSourceMax);
}

// Lowering the limit removes no sources. A pool of 5 with a new limit of 2 keeps all five in use
// and just stops growing.
void AudioManager2::SetAudioSourceSFXMax(int max) { sfxSourceMax = std::max(1, max); }
void AudioManager2::SetAudioSourceVoiceMax(int max) { voiceSourceMax = std::max(1, max); }

// ------------------------------------------------------------------ levels

void AudioManager2::ChangeBGMusicVolume(float volume) {
  Store().SetFloat(MUSIC_VOLUME_KEY, volume);
  if (bgmSource) bgmSource->set_volume(musicVolume());
}

void AudioManager2::ChangeSFXVolume(float volume) {
  Store().SetFloat(SFX_VOLUME_KEY, volume);
  // Reaches sounds already playing too, including those started with a volume of their own.
  for (auto& source : audioSourcesSFX)
    if (source) source->set_volume(sfxVolume());
}

void AudioManager2::ChangeVoiceVolume(float volume) {
  Store().SetFloat(VOICES_VOLUME_KEY, volume);
  for (auto& source : audioSourcesVoices)
    if (source) source->set_volume(volume);
}

void AudioManager2::ChangeMasterVolume(float volume) {
  ChangeBGMusicVolume(volume);
  ChangeSFXVolume(volume);
  ChangeVoiceVolume(volume);
}

// Off stores a level of 0 and on stores the default, so the level set before is not brought back;
// Mute is the one that remembers levels.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f); }
void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f); }

void AudioManager2::Mute(bool mute) {
  if (mute) {
    // Remembers the levels on the first mute only; a second Mute(true) would otherwise save the
    // zeros. They are kept in memory while the zeros go to the store, so unmuting after a restart
    // falls back to the defaults below.
    if (!levelsBeforeMute_) levelsBeforeMute_ = std::array<float, 3>{musicVolume(), sfxVolume(), voiceVolume()};
    ChangeBGMusicVolume(0);
    ChangeSFXVolume(0);
    ChangeVoiceVolume(0);
    return;
  }
  std::array<float, 3> levels =
      levelsBeforeMute_.value_or(std::array<float, 3>{DEFAULT_MUSIC_VALUE, DEFAULT_VOLUME_VALUE, DEFAULT_VOLUME_VALUE});
  levelsBeforeMute_.reset();
  ChangeBGMusicVolume(levels[0]);
  ChangeSFXVolume(levels[1]);
  ChangeVoiceVolume(levels[2]);
}

// Judged from the stored levels, so setting all three to 0 by hand counts as muted as well.
bool AudioManager2::IsMute() { return musicVolume() == 0 && voiceVolume() == 0 && sfxVolume() == 0; }
