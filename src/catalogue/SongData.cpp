#include "catalogue/SongData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"
#include "engine/render/ImageResources.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

namespace {

using nlohmann::json;

// Copies `json[key]` into `field` when present and not null; a value of
// another type throws, which fails the load.
template <class T>
void Read(const json& object, const char* key, T& field) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  try {
    field = it->get<T>();
  } catch (const json::exception&) {
    throw std::runtime_error(std::string("\"") + key + "\" has the wrong type");
  }
}

const json& RequireObject(const json& value, const std::string& what) {
  if (!value.is_object()) throw std::runtime_error(what + " is not an object");
  return value;
}

std::shared_ptr<Song> ReadSong(const json& object, size_t index) {
  RequireObject(object, "song " + std::to_string(index));
  auto song = std::make_shared<Song>();
  Read(object, "id", song->id);
  Read(object, "singer", song->singer);
  Read(object, "week", song->week);
  Read(object, "weekId", song->weekId);
  std::string icon;
  Read(object, "opCharacterIcon", icon);
  if (!icon.empty()) song->opCharacterIcon = engine::Resources::Load<engine::Sprite>(icon);
  Read(object, "hasVocal", song->hasVocal);
  Read(object, "isIncludeInBuild", song->isIncludeInBuild);
  Read(object, "hasNoteUpMode", song->hasNoteUpMode);
  Read(object, "isFreePlayOnly", song->isFreePlayOnly);
  Read(object, "numCoinBonusEasy", song->numCoinBonusEasy);
  Read(object, "numCoinBonusNormal", song->numCoinBonusNormal);
  Read(object, "numCoinBonusHard", song->numCoinBonusHard);
  Read(object, "numCoinBonusHell", song->numCoinBonusHell);
  int32_t unlockType = static_cast<int32_t>(song->unlockType);
  Read(object, "unlockType", unlockType);
  if (unlockType < 0 || unlockType > static_cast<int32_t>(SongUnlockType::BY_EVENT))
    throw std::runtime_error("song " + std::to_string(index) + " has unlock type " + std::to_string(unlockType));
  song->unlockType = static_cast<SongUnlockType>(unlockType);
  Read(object, "numCoinUnlock", song->numCoinUnlock);
  return song;
}

std::shared_ptr<WeekRelationship> ReadRelationship(const json& object, size_t index) {
  RequireObject(object, "week relationship " + std::to_string(index));
  auto relationship = std::make_shared<WeekRelationship>();
  Read(object, "weekId", relationship->weekId);
  Read(object, "nextWeeksId", relationship->nextWeeksId);
  Read(object, "previousWeeksId", relationship->previousWeeksId);
  Read(object, "nextWeeksIdCanUnlock", relationship->nextWeeksIdCanUnlock);
  return relationship;
}

const json* OptionalArray(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not an array");
  return &*it;
}

}  // namespace

bool SongData::CleanAllSongCaches() {
  IProfileStore& profile = StoreRegistry::Instance().GetProfileStore();
  for (const auto& song : listSong)
    if (song) profile.DeleteSongAssetTime(song->id);
  return true;
}

std::shared_ptr<SongData> SongData::FromJson(const json& value, std::string* error) {
  try {
    RequireObject(value, "the catalogue");
    auto data = std::make_shared<SongData>();
    if (const json* songs = OptionalArray(value, "listSong"))
      for (size_t i = 0; i < songs->size(); ++i) data->listSong.push_back(ReadSong((*songs)[i], i));
    auto event = value.find("eventData");
    if (event != value.end() && !event->is_null())
      Read(RequireObject(*event, "\"eventData\""), "eventId", data->eventData.eventId);
    if (const json* weeks = OptionalArray(value, "weeksRelationships"))
      for (size_t i = 0; i < weeks->size(); ++i) data->weeksRelationships.push_back(ReadRelationship((*weeks)[i], i));
    return data;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

namespace engine {

std::shared_ptr<SongData> ResourceLoader<SongData>::Load(const std::string& path) {
  auto asset = Resources::Load<JsonAsset>(path);
  if (!asset) return nullptr;  // missing: the caller decides whether that matters
  std::string error;
  auto data = SongData::FromJson(asset->json(), &error);
  if (!data) Log::Error("SongData: '" + path + "' is not a song catalogue: " + error);
  return data;
}

}  // namespace engine
