/*
 * Turns a note mapping JSON file into a NoteMappingData and shares one instance per path within a
 * world. The loader at the end asks the world's cache first; on a miss LoadFile fetches the JSON,
 * ReadNoteMappingData builds the object, and a file of the wrong shape is logged with the key path
 * at fault. Values are read through FieldReader, which ignores further reads after its first
 * error, so a caller can read a run of keys and check ok() once. A file that fails at any key
 * gives null, not a half-filled object.
 */
#include "chart/NoteMappingDataResource.h"

#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/DataResources.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace {

// Reads typed values of one object, keeping the first error with the key
// path that caused it. An absent key or null leaves the target as it is.
class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, std::string path, std::string* error)
      : object_(object), path_(std::move(path)), error_(error) {}

  bool ok() const { return ok_; }

  // A whole number (written with or without a fraction part of 0) that
  // fits 32 bits.
  void Int(const char* key, int32_t& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_number()) {
      const double d = v->get<double>();
      // The range is checked on the double, because casting one outside int32 is undefined. So 4.0
      // gives 4, while 4.5 and 3000000000 are errors.
      if (d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) {
        out = static_cast<int32_t>(d);
        return;
      }
    }
    Fail(key, "must be a whole number within 32 bits");
  }

  void Float(const char* key, float& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_number()) {
      const double d = v->get<double>();
      // The second test catches numbers that are finite as a double but too large for a float,
      // such as 1e39.
      if (std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max())) {
        out = static_cast<float>(d);
        return;
      }
    }
    Fail(key, "must be a finite number");
  }

  void Bool(const char* key, bool& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_boolean()) {
      out = v->get<bool>();
      return;
    }
    Fail(key, "must be true or false");
  }

  void Text(const char* key, std::string& out) {
    // Read through an optional, so that an absent key can be told from an empty text and keeps the
    // default in out.
    std::optional<std::string> text;
    OptionalText(key, text);
    if (text) out = std::move(*text);
  }

  void OptionalText(const char* key, std::optional<std::string>& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_string()) {
      out = v->get<std::string>();
      return;
    }
    Fail(key, "must be a text");
  }

  // An array at `key` (none when absent or null, or on a type error).
  const nlohmann::json* Array(const char* key) {
    const nlohmann::json* v = Find(key);
    if (!v) return nullptr;
    if (v->is_array()) return v;
    Fail(key, "must be a list");
    return nullptr;
  }

  std::string PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

 private:
  const nlohmann::json* Find(const char* key) const {
    // After an error each key looks absent: later reads leave their targets alone and cannot raise
    // a second error.
    if (!ok_) return nullptr;
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }

  void Fail(const std::string& key, const char* what) {
    if (ok_ && error_) *error_ = "'" + PathOf(key) + "' " + what;
    ok_ = false;
  }

  // Held by reference, so the JSON object must outlive the reader.
  const nlohmann::json& object_;
  std::string path_;
  // May be null; a failure then shows only in ok().
  std::string* error_;
  bool ok_ = true;
};

// A missing template does not fail the load. No path or an empty one gives null silently, while a
// path that finds nothing gives null with a warning.
std::shared_ptr<engine::Template> FindTemplate(const std::optional<std::string>& path, const std::string& where) {
  if (!path || path->empty()) return nullptr;
  auto found = engine::Template::Find(*path);
  if (!found) engine::Log::Warning("NoteMappingData: " + where + ": no template '" + *path + "'; the default is used");
  return found;
}

// Reads each object of the array at `key` with `read`; false on the first
// entry that is no object or does not read.
template <class Read>
bool ReadEach(FieldReader& reader, const char* key, std::string* error, Read read) {
  const nlohmann::json* array = reader.Array(key);
  // Array gives null both for an absent key and for a wrong type; only ok() tells them apart. An
  // absent list is fine and simply adds no entries.
  if (!reader.ok()) return false;
  if (!array) return true;
  for (size_t i = 0; i < array->size(); ++i) {
    const std::string path = reader.PathOf(key) + "[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*array)[i];
    if (!entry.is_object()) {
      if (error) *error = "'" + path + "' must be an object";
      return false;
    }
    // Each entry has its own reader, so its failure does not show in the outer reader's ok() and
    // has to travel back as the return value. The path makes messages such as "'list[2].id' must
    // be a whole number within 32 bits".
    FieldReader entryReader(entry, path, error);
    read(entryReader, path);
    if (!entryReader.ok()) return false;
  }
  return true;
}

// Every load of one content path in one world shares the instance, so the
// runtime items added for one stage are seen by every stage using the asset.
class LoadedNoteMappings final : public engine::WorldService {
 public:
  explicit LoadedNoteMappings(engine::World&) {}
  std::map<std::string, std::shared_ptr<NoteMappingData>> byPath;
};

std::shared_ptr<NoteMappingData> LoadFile(const std::string& path) {
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset) return nullptr;  // missing (or bad JSON, already logged)
  std::string error;
  auto data = ReadNoteMappingData(asset->json(), &error);
  if (!data) engine::Log::Error("NoteMappingData: '" + path + "' is not a note mapping: " + error);
  return data;
}

}  // namespace

std::shared_ptr<NoteMappingData> ReadNoteMappingData(const nlohmann::json& json, std::string* error) {
  if (!json.is_object()) {
    if (error) *error = "the top level must be an object";
    return nullptr;
  }
  auto data = std::make_shared<NoteMappingData>();
  FieldReader reader(json, "", error);
  const bool itemsRead = ReadEach(reader, "list", error, [&](FieldReader& r, const std::string&) {
    auto item = std::make_shared<NoteMappingItem>();
    r.Int("id", item->id);
    r.Int("mappingId", item->mappingId);
    r.Text("tag", item->tag);
    r.Text("mappingTag", item->mappingTag);
    r.Int("noteType", item->noteType);
    r.Int("mappingNoteType", item->mappingNoteType);
    // The item is added even when one of its keys failed; ReadEach then returns false and the
    // whole data object is dropped.
    data->list.push_back(std::move(item));
  });
  if (!itemsRead) return nullptr;
  reader.Bool("isConvertBfToOpId4_7", data->isConvertBfToOpId4_7);
  reader.Bool("isConvertOpToBfId4_7", data->isConvertOpToBfId4_7);
  reader.Float("dataOffsetTime", data->dataOffsetTime);
  if (!reader.ok()) return nullptr;
  const bool prefabsRead = ReadEach(reader, "listNotePrefab", error, [&](FieldReader& r, const std::string& path) {
    auto entry = std::make_shared<NoteMappingPrefab>();
    std::optional<std::string> prefab;
    std::optional<std::string> prefabLong;
    r.Int("id", entry->id);
    r.OptionalText("tag", entry->tag);
    r.OptionalText("prefab", prefab);
    r.OptionalText("prefabLong", prefabLong);
    r.Bool("isShortNoteOnly", entry->isShortNoteOnly);
    r.Int("noteType", entry->noteType);
    // Stops before the template lookups, so a broken entry does not add template warnings to its
    // error.
    if (!r.ok()) return;
    entry->prefab = FindTemplate(prefab, path + ".prefab");
    entry->prefabLong = FindTemplate(prefabLong, path + ".prefabLong");
    data->listNotePrefab.push_back(std::move(entry));
  });
  if (!prefabsRead) return nullptr;
  return data;
}

namespace engine {

std::shared_ptr<NoteMappingData> ResourceLoader<NoteMappingData>::Load(const std::string& path) {
  World* world = World::Current();
  // Without a world there is no cache, and each call builds a new instance.
  if (!world) return LoadFile(path);
  auto& loaded = world->Service<LoadedNoteMappings>().byPath;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  auto data = LoadFile(path);
  // Failures are not remembered, so the next load of the path goes through LoadFile again.
  if (data) loaded.emplace(path, data);
  return data;
}

}  // namespace engine
