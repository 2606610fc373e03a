#include "modes/charactertest/CharacterConfig.h"

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"

const CharacterData* CharacterConfig::Find(std::string_view id) const {
  for (const CharacterData& entry : characters)
    if (entry.characterID == id) return &entry;
  return nullptr;
}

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
    const std::string where = "character " + std::to_string(i);
    if (!item.is_object()) return fail(where + " is not an object");
    auto id = item.find("characterID");
    if (id == item.end() || !id->is_string() || id->get<std::string>().empty())
      return fail(where + " has no characterID");
    CharacterData entry;
    entry.characterID = id->get<std::string>();
    if (auto icon = item.find("characterIcon"); icon != item.end()) {
      if (!icon->is_string()) return fail(where + ": characterIcon is not a text");
      if (!icon->get<std::string>().empty())
        entry.characterIcon = engine::Resources::Load<engine::Sprite>(icon->get<std::string>());
    }
    if (auto songs = item.find("songIds"); songs != item.end()) {
      if (!songs->is_array() || songs->size() > kMaxSongs) return fail(where + ": songIds is not a short list");
      for (const nlohmann::json& song : *songs) {
        if (!song.is_string() || song.get<std::string>().empty()) return fail(where + ": a song id is not a text");
        entry.songIds.push_back(song.get<std::string>());
      }
    }
    config->characters.push_back(std::move(entry));
  }
  return config;
}

namespace engine {

std::shared_ptr<CharacterConfig> ResourceLoader<CharacterConfig>::Load(const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;
  std::string error;
  auto config = CharacterConfig::FromJson(asset->json(), &error);
  if (!config) Log::Error("CharacterConfig: '" + path + "' is not a character configuration: " + error);
  return config;
}

}  // namespace engine
