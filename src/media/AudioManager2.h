#pragma once
// AudioManager2: the game's one sound manager for music and sound effects,
// kept across scene changes (SingletonComponent). Its levels live in the
// preference store as floats, under its own keys, and are read on every use.
//
// So far it carries the two switches of the settings screen; the audio
// item adds the channels, pools and clips that the levels apply to.
#include <string_view>

#include "app/SingletonComponent.h"

class AudioManager2 : public SingletonComponent<AudioManager2> {
  ENGINE_COMPONENT(AudioManager2)

 public:
  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
  static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;  // effect level when on
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;   // music level when on

  // The stored levels (the "on" level when nothing is stored).
  float musicVolume() const;
  float sfxVolume() const;

  // Stores the effect level: 0.5 when on, 0 when off.
  void EffectOn(bool on);
  // Stores the music level: 0.3 when on, 0 when off.
  void MusicOn(bool on);
};
