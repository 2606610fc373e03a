#pragma once
// CharacterConfig: the character-test configuration, a JSON data asset:
//
//   {"characters": [{"characterID": "default-bf", "characterName": "Hero",
//                    "characterIcon": "CharacterIcons/hero",
//                    "voices": ["Audio/CharacterVoices/default-bf-0", "", ...],
//                    "commonInstOffsets": [60, 62, 64, 66],
//                    "instOffsets": [{"songId": "song1", "instOffsets": [57, 59, 61, 63]}],
//                    "songIds": ["song1"]}, ...]}
//
// `characterName` (at most kMaxNameLength bytes) is what the screens show
// for the character; `characterIcon` is the content path of a sprite and
// each voice the content
// path of an audio clip; a missing sprite leaves the entry without an icon,
// an empty or missing clip leaves its lane without one (Instrument1 sings
// it). An offset is a MIDI key (0 to 127). An entry without an id, or with
// fields of the wrong kind, makes the whole file fail with one error line
// naming it, so a broken configuration never shows half a list. At most
// kMaxCharacters entries, kMaxSongs song ids and per-song records,
// kMaxVoices voices and kMaxOffsets keys in a list are read.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/scene/Resources.h"
#include "modes/charactertest/CharacterData.h"

class CharacterConfig {
 public:
  static constexpr std::string_view kResourcePath = "config/CharacterConfig";
  static constexpr std::size_t kMaxCharacters = 256;
  static constexpr std::size_t kMaxSongs = 64;
  static constexpr std::size_t kMaxVoices = 4;
  static constexpr std::size_t kMaxOffsets = 16;
  static constexpr std::size_t kMaxNameLength = 64;

  std::vector<CharacterData> characters;

  // The entry whose characterID is `id`, or none.
  const CharacterData* Find(std::string_view id) const;

  // The configuration a JSON value describes, or none with the reason in `error`.
  static std::shared_ptr<CharacterConfig> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

namespace engine {
template <>
struct ResourceLoader<CharacterConfig> {
  // None for a missing path, and with one error line for a file that is no
  // character configuration.
  static std::shared_ptr<CharacterConfig> Load(const std::string& path);
};
}  // namespace engine
