#pragma once
// AudioManager2: the game's one sound manager for music and sound effects,
// kept across scene changes (SingletonComponent). Its levels live in the
// preference store as floats, under its own keys, and are read on every use.
//
// The music channel `bgmSource` is an AudioSource on the manager's own
// object, fetched (or added, so it is always there) when the manager is
// created. So far the manager has the two switches of the settings screen
// and the start and stop of background music; the audio item adds the
// effect and voice pools, clips by name, the other levels and loop ranges.
#include <memory>
#include <string_view>

#include "app/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class AudioManager2 : public SingletonComponent<AudioManager2> {
  ENGINE_COMPONENT(AudioManager2)

 public:
  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
  static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
  static constexpr std::string_view BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;  // effect level when on
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;   // music level when on
  // Length of each half of a music change, in real seconds.
  static constexpr float MUSIC_FADE_SECONDS = 0.3f;

  engine::Ref<engine::AudioSource> bgmSource;

  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The stored levels (the "on" level when nothing is stored).
  float musicVolume() const;
  float sfxVolume() const;
  // The music-loop switch: true unless a float other than 1 is stored.
  bool bgmISLOOP() const;

  // Stores the effect level: 0.5 when on, 0 when off.
  void EffectOn(bool on);
  // Stores the music level: 0.3 when on, 0 when off.
  void MusicOn(bool on);

  // Nothing happens while the channel already plays this very clip. With
  // `fade` the change runs as a routine on the manager (the current music
  // drops from 0.3 x the music level to 0 over 0.3 s of real time, the new
  // clip is put on and rises back to the music level over 0.3 s; to no
  // clip, the music stops after the drop); the routine is not tracked, so a
  // second change starts a second one beside it. Without `fade` the clip is
  // put on and played at once at the music level with the loop switch.
  void PlayBGMusic(std::shared_ptr<engine::AudioClip> clip, bool fade = true);
  // Stops the music channel (a running fade carries on).
  void StopBGM();
  // The clip on the music channel, or none.
  std::shared_ptr<engine::AudioClip> GetBgmClip() const;

 private:
  engine::Routine FadeBGMusic(std::shared_ptr<engine::AudioClip> to);
};
