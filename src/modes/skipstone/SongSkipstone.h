#pragma once
// SongSkipstone: one built-in song of the Skipstone song list, a JSON data
// asset whose file name is the song's name:
//   {"kind": "SongSkipstone", "song": "<audio path>", "BPM": 120, "stars": 0}
// LoadStars replaces `stars` with what the preference store holds under
// "<name>Stars" (0 when absent); nothing in the game writes that key.
// Resources::Load<SongSkipstone> and LoadAll read these assets; a JSON file
// of another kind is not one (nothing), a malformed one is an error.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace Skipstone {

class SongSkipstone {
 public:
  static constexpr const char* kKind = "SongSkipstone";
  static constexpr const char* kStarsKeySuffix = "Stars";

  std::string name;
  std::shared_ptr<engine::AudioClip> song;
  int BPM = 0;
  int stars = 0;

  void LoadStars();
  std::string StarsKey() const { return name + kStarsKeySuffix; }

  // The song of a parsed asset named `assetName`; none (with `error` set)
  // when the JSON is not a song of this kind.
  static std::shared_ptr<SongSkipstone> FromJson(const std::string& assetName, const nlohmann::json& json,
                                                 std::string* error);
};

}  // namespace Skipstone

template <>
struct engine::ResourceLoader<Skipstone::SongSkipstone> {
  static std::shared_ptr<Skipstone::SongSkipstone> Load(const std::string& path);
};
