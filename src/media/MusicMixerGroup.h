#pragma once
// MusicMixerGroup: the mixer group the game's music plays through. Its
// exposed parameter "Music Volume" is what the sound switch (SoundManager)
// sets. Routed through it: the music channel of AudioManager2, both tracks
// of a song player and a video's own sound; effects, voices and sound-font
// notes are not, so switching the music off leaves them audible.
//
// The group is declared in the current world's mixer on first use, by
// whichever of those comes first; there is no asset that declares it.
#include <string_view>

namespace engine {
class AudioSource;
}

class MusicMixerGroup {
 public:
  MusicMixerGroup() = delete;

  static constexpr std::string_view kGroup = "Music";
  static constexpr std::string_view kVolumeParameter = "Music Volume";

  // Declares the group in the current world's mixer unless it is there.
  // False with no world.
  static bool Ensure();
  // Ensure, then sends `source` through the group.
  static void Route(engine::AudioSource& source);
};
