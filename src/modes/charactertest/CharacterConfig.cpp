/*
 * Turns a JSON document into a list of characters with their icons, voices, songs and key offsets,
 * and finds a character by id. Reading is all or nothing: the first bad field ends it with a
 * reason and no configuration, while absent optional fields stay empty. The resource loader at the
 * end fetches the JSON, passes it to FromJson and logs the reason for a refusal.
 */
#include "modes/charactertest/CharacterConfig.h"

#include "engine/assets/DataResources.h"
#include "engine/audio/AudioResources.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"

// A plain search in list order. Reading does not refuse repeated ids, so the first entry with the
// id wins. The pointer leads into `characters` and holds only while that list is alive and
// unchanged.
const CharacterData* CharacterConfig::Find(std::string_view id) const {
  for (const CharacterData& entry : characters)
    if (entry.characterID == id) return &entry;
  return nullptr;
}

namespace {

constexpr int kLowestKey = 0;
constexpr int kHighestKey = 127;

// The texts of `json`'s member `key` into `out` (a missing member leaves it
// empty); false when the member is no list of at most `most` texts, or holds
// an empty text where `allowEmpty` is false.
bool ReadTexts(const nlohmann::json& json, const char* key, std::size_t most, bool allowEmpty,
               std::vector<std::string>& out) {
  auto list = json.find(key);
  if (list == json.end()) return true;
  if (!list->is_array() || list->size() > most) return false;
  for (const nlohmann::json& item : *list) {
    // On a bad item `out` keeps the texts read before it; the callers drop the whole entry then,
    // so the partial list is never used.
    if (!item.is_string() || (!allowEmpty && item.get_ref<const std::string&>().empty())) return false;
    out.push_back(item.get<std::string>());
  }
  return true;
}

// The keys of `json`'s member `key` into `out`, the same way: a list of at
// most CharacterConfig::kMaxOffsets whole numbers that are MIDI keys.
bool ReadKeys(const nlohmann::json& json, const char* key, std::vector<int>& out) {
  auto list = json.find(key);
  if (list == json.end()) return true;
  if (!list->is_array() || list->size() > CharacterConfig::kMaxOffsets) return false;
  for (const nlohmann::json& item : *list) {
    // A number written with a fraction, such as 60.0, is a float in the JSON and is refused here.
    if (!item.is_number_integer()) return false;
    // Read at 64 bits and narrowed only after the range check: 4294967296 is refused, where a
    // direct 32-bit read could wrap it to 0 and pass.
    const auto value = item.get<int64_t>();
    if (value < kLowestKey || value > kHighestKey) return false;
    out.push_back(static_cast<int>(value));
  }
  return true;
}

}  // namespace

// `error` may be null and is written only on failure, so a caller should not read it after a
// success.
std::shared_ptr<CharacterConfig> CharacterConfig::FromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [error](const std::string& why) -> std::shared_ptr<CharacterConfig> {
    if (error) *error = why;
    return nullptr;
  };
  if (!json.is_object()) return fail("not an object");
  auto list = json.find("characters");
  if (list == json.end() || !list->is_array()) return fail("no \"characters\" array");
  if (list->size() > kMaxCharacters) return fail("more than " + std::to_string(kMaxCharacters) + " characters");
  auto config = std::make_shared<CharacterConfig>();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    // Counts from zero, so the second entry is reported as "character 1".
    const std::string where = "character " + std::to_string(i);
    if (!item.is_object()) return fail(where + " is not an object");
    auto id = item.find("characterID");
    if (id == item.end() || !id->is_string() || id->get<std::string>().empty())
      return fail(where + " has no characterID");
    CharacterData entry;
    entry.characterID = id->get<std::string>();
    if (auto name = item.find("characterName"); name != item.end()) {
      // The limit counts bytes, not letters, so a name with accented letters in UTF-8 reaches it
      // sooner.
      if (!name->is_string() || name->get_ref<const std::string&>().size() > kMaxNameLength)
        return fail(where + ": characterName is not a short text");
      entry.characterName = name->get<std::string>();
    }
    if (auto icon = item.find("characterIcon"); icon != item.end()) {
      if (!icon->is_string()) return fail(where + ": characterIcon is not a text");
      // An empty path means no icon. The result of a load is stored unchecked, so an icon that
      // cannot be found does not refuse the file.
      if (!icon->get<std::string>().empty())
        entry.characterIcon = engine::Resources::Load<engine::Sprite>(icon->get<std::string>());
    }
    if (!ReadTexts(item, "songIds", kMaxSongs, false, entry.songIds))
      return fail(where + ": songIds is not a short list of song ids");
    std::vector<std::string> voices;
    if (!ReadTexts(item, "voices", kMaxVoices, true, voices))
      return fail(where + ": voices is not a short list of texts");
    // An empty text becomes a null clip instead of being skipped, which keeps the later voices at
    // their index: "a", "", "b" gives three entries with null in the middle. Users of the list
    // must expect nulls.
    for (const std::string& voice : voices)
      entry.voices.push_back(voice.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(voice));
    if (!ReadKeys(item, "commonInstOffsets", entry.commonInstOffsets))
      return fail(where + ": commonInstOffsets is not a short list of MIDI keys");
    if (auto songs = item.find("instOffsets"); songs != item.end()) {
      if (!songs->is_array() || songs->size() > kMaxSongs) return fail(where + ": instOffsets is not a short list");
      for (const nlohmann::json& song : *songs) {
        // A record that is no object takes the end iterator, so the next check refuses it together
        // with one lacking the id.
        auto songId = song.is_object() ? song.find("songId") : song.end();
        if (songId == song.end() || !songId->is_string() || songId->get_ref<const std::string&>().empty())
          return fail(where + ": an instOffsets record has no songId");
        CharacterSongData record{songId->get<std::string>(), {}};
        // A record without its own offsets is kept with an empty list. Repeated song ids are kept
        // too, in file order.
        if (!ReadKeys(song, "instOffsets", record.instOffsets))
          return fail(where + ": the instOffsets of " + record.songId + " are not a short list of MIDI keys");
        entry.instOffsets.push_back(std::move(record));
      }
    }
    config->characters.push_back(std::move(entry));
  }
  return config;
}

namespace engine {

// Null covers both a missing asset and a refused one, but only the refusal is logged here.
std::shared_ptr<CharacterConfig> ResourceLoader<CharacterConfig>::Load(const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  std::string error;
  auto config = CharacterConfig::FromJson(asset->json(), &error);
  if (!config) Log::Error("CharacterConfig: '" + path + "' is not a character configuration: " + error);
  return config;
}

}  // namespace engine
