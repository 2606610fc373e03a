#pragma once
// SoundManager: the small sound singleton that switches the mixer's music
// group on and off (SingletonComponent, kept across scene changes).
//
// The mixer group whose exposed parameter is "Music Volume" is declared
// here on first use when no one has declared it yet, so the switch always
// has something to act on; sources routed to group "Music" follow it.
#include <string_view>

#include "app/SingletonComponent.h"

class SoundManager : public SingletonComponent<SoundManager> {
  ENGINE_COMPONENT(SoundManager)

 public:
  static constexpr std::string_view kMusicGroup = "Music";
  static constexpr std::string_view kMusicVolumeParameter = "Music Volume";
  static constexpr float kOnDecibels = 0.0f;
  static constexpr float kOffDecibels = -80.0f;

  // "Music Volume" to 0 dB when on, -80 dB when off.
  void Sounds(bool on);
};
