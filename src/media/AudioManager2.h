#pragma once
// AudioManager2: the game's one sound manager for background music, short
// effects and voice clips outside the song itself, kept across scene changes
// (SingletonComponent). It owns the music channel `bgmSource` and two pools
// of sources (effects, voices), and keeps three levels and a loop switch in
// the preference store as floats (AudioPrefKeys), read on every use and
// written straight through: the manager holds no copy of a level.
//
// Named clips load from the content folder at folder + name ("Audio/" by
// default, see AudioPrefKeys); a missing clip logs "Not found" (music by
// name: "Not found BGMusic: " + name) and plays nothing.
//
// Mixer: the music channel goes through MusicMixerGroup ("Music Volume");
// the pooled effect and voice sources play into the master.
//
// Decisions of this build:
//  - Pools: a source is free when it is not sounding (its one-shots
//    included). With none free and the pool at its limit, source 0 is
//    stopped and reused - always the first of the list, never the oldest
//    sound. A limit below 1 is taken as 1.
//  - Music change with fade: the level falls from the music level to 0 over
//    0.3 s of real time (factor t / 0.3), the new clip is put on, and the
//    level rises from 0 to the music level over 0.3 s: no jump at either
//    end. A fade to no clip stops the music after the fall. Fades are not
//    tracked: a second change runs beside the first.
//  - Mute(true) keeps the three stored levels in memory before storing
//    zeros (a second Mute(true) keeps the first ones); Mute(false) stores
//    them back, or 0.3, 0.5 and 0.5 when none were kept.
//  - SetBGMLoop with a range on a channel that holds no clip logs an error
//    and returns.
//  - Loop ranges: when a round's wait (game time, frame-stepped) is over,
//    the channel's scheduled end on the audio clock is set to the moment it
//    reaches loopEnd (at once when it is there already), so the range ends
//    at loopEnd even when nothing moves the channel back: e.g. music paused
//    during a round and resumed after it, which the next round no longer
//    tracks. Each round starts the channel afresh at its start (instead of
//    seeking), so the end scheduled by the round before does not cut it.
//  - "Playing" the channel after a pause resumes it where it was (the engine
//    source's Play would start over).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "media/AudioPrefKeys.h"
#include "media/IAudioManager.h"
#include "media/SoundType.h"

class AudioManager2 : public SingletonComponent<AudioManager2>, public IAudioManager {
  ENGINE_COMPONENT(AudioManager2)

 public:
  static constexpr std::string_view MUSIC_VOLUME_KEY = AudioPrefKeys::MUSIC_VOLUME_KEY;
  static constexpr std::string_view SFX_VOLUME_KEY = AudioPrefKeys::SFX_VOLUME_KEY;
  static constexpr std::string_view VOICES_VOLUME_KEY = AudioPrefKeys::VOICES_VOLUME_KEY;
  static constexpr std::string_view BGM_ISLOOP_KEY = AudioPrefKeys::BGM_ISLOOP_KEY;
  static constexpr std::string_view ALL_SOUND_KEY = AudioPrefKeys::ALL_SOUND_KEY;
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;  // effect and voice level when on
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;   // music level when on
  // Length of each half of a music change, in real seconds.
  static constexpr float MUSIC_FADE_SECONDS = 0.3f;

  engine::Ref<engine::AudioSource> bgmSource;
  std::vector<engine::Ref<engine::AudioSource>> audioSourcesSFX;
  std::vector<engine::Ref<engine::AudioSource>> audioSourcesVoices;
  int sfxSourceMax = 6;
  int voiceSourceMax = 6;

  // Creation: the singleton check, the music channel (added to the object
  // when missing), then the stored levels re-applied (stored as defaults on
  // a first run).
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // --- stored settings -----------------------------------------------------
  float musicVolume() const;  // 0.3 when absent
  float sfxVolume() const;    // 0.5 when absent
  float voiceVolume() const;  // 0.5 when absent
  float AllSoundValue() const;  // 1 when absent; stored and read by nobody else
  void set_AllSoundValue(float value);
  // True unless a float other than 1 is stored.
  bool bgmISLOOP() const;
  void set_bgmISLOOP(bool loop);

  // --- IAudioManager -------------------------------------------------------
  void StopBGM() override;
  void PauseBGM() override;
  void Mute(bool mute) override;
  // The music level 0.3 when on, 0 when off (never an earlier custom level).
  void MusicOn(bool on) override;
  // The effect level 0.5 when on, 0 when off.
  void EffectOn(bool on) override;
  // Plays a named effect once on a pool source, at `volume` when above 0,
  // else at the stored effect level. An empty folder is the effect folder.
  void PlaySFX(const std::string& clipName, const std::string& folder = "", float volume = -1) override;
  void PlayBGMusic(const std::string& clipName) override;
  // Stores the loop switch, then applies it to the channel.
  void SetBGMLoop(bool isLoop) override;
  void SetAudioSourceSFXMax(int max) override;
  void SetAudioSourceVoiceMax(int max) override;
  void PlayVoiceClip(const std::string& clipName) override;
  void ChangeMasterVolume(float volume) override;
  void ChangeBGMusicVolume(float volume) override;
  void ChangeSFXVolume(float volume) override;
  void ChangeVoiceVolume(float volume) override;
  // The three stored levels are all 0.
  bool IsMute() override;
  engine::AudioSource* GetAudioSourceVoice() override;
  engine::AudioSource* GetAudioSourceSFX() override;

  // --- clips held by callers ---------------------------------------------
  // Plays `clip` once on a pool source at the stored effect level; the
  // folder is not read. No clip: "Not found".
  void PlaySFX(std::shared_ptr<engine::AudioClip> clip, const std::string& folder = "");
  // Nothing happens while the channel already plays this very clip. With
  // `fade` the change runs as the routine described above; without, the
  // clip goes on at once at the music level with the loop switch.
  void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade = true);
  // The clip on the music channel, or none.
  std::shared_ptr<engine::AudioClip> GetBgmClip() const;

  // --- loop ranges ---------------------------------------------------------
  // Checks the range ("Loop end time must be bigger than loop start time",
  // "Loop time must be bigger than 0"; "Loop time must be bigger than audio
  // clip length" only reports), then replaces the running loop routine.
  void SetBGMLoop(bool isLoop, float loopStart, float loopEnd);
  // The loop-range routine for the three arguments, unstarted.
  engine::Routine SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd);

 private:
  engine::Routine FadeBGMusic(std::shared_ptr<engine::AudioClip> to);
  static std::shared_ptr<engine::AudioClip> LoadClip(SoundType type, const std::string& clipName,
                                                     const std::string& folder);
  static std::string GetFolder(SoundType type);
  engine::AudioSource* TakeFromPool(std::vector<engine::Ref<engine::AudioSource>>& pool, int max);
  void StartLoopRoutine(bool isLoop, float loopStart, float loopEnd);
  // Plays the channel from `seconds` on a fresh voice (no scheduled end).
  void RestartChannelAt(float seconds);
  // Ends the channel on the audio clock when it reaches `clipSeconds`.
  void ScheduleChannelEndAt(float clipSeconds);

  engine::RoutineHandle bgmLoopRoutine;
  // The levels Mute(true) found stored: music, effects, voices.
  std::optional<std::array<float, 3>> levelsBeforeMute_;
};
