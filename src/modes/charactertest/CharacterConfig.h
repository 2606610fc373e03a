#pragma once
// CharacterConfig: the character-test configuration, a JSON data asset:
//
//   {"characters": [{"characterID": "default-bf", "characterIcon": "CharacterIcons/hero",
//                    "songIds": ["song1"]}, ...]}
//
// `characterIcon` is the content path of a sprite; a missing sprite leaves
// the entry without an icon. An entry without an id, or with fields of the
// wrong kind, makes the whole file fail with one error line naming it, so a
// broken configuration never shows half a list. At most kMaxCharacters
// entries and kMaxSongs song ids per entry are read.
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
