#pragma once
// AudioPrefKeys: the resources folders of named clips and the preference
// keys of the audio levels. Folders carry their own trailing "/": a clip's
// path is the folder and the name joined as they are.
#include <string_view>

struct AudioPrefKeys {
  static constexpr std::string_view BGM_PATH = "Audio/";
  static constexpr std::string_view SFX_PATH = "Audio/";
  static constexpr std::string_view VOICE_PATH = "Audio/";
  static constexpr std::string_view MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
  static constexpr std::string_view SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
  static constexpr std::string_view VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
  static constexpr std::string_view BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
  static constexpr std::string_view ALL_SOUND_KEY = "ALL_SOUND_KEY";
};
