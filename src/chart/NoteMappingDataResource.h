#pragma once
// Loading a stage's note mapping through Resources::Load<NoteMappingData>.
//
// The asset is the JSON file "<path>.json" under the content folder, its
// keys spelled as the fields: "list" (items: "id", "mappingId", "tag",
// "mappingTag", "noteType", "mappingNoteType"), "isConvertBfToOpId4_7",
// "isConvertOpToBfId4_7", "dataOffsetTime" and "listNotePrefab" (entries:
// "id", "tag", "prefab", "prefabLong", "isShortNoteOnly", "noteType"). An
// absent key (or null) keeps the field's default; "prefab" and
// "prefabLong" are template paths, and a path that names no registered
// template leaves that template unset. listRuntime is never read from the
// file.
//
// Every load of one path in one world gives the same instance (the first
// load reads the file; a failed load is not remembered). A missing path
// gives none quietly; a file that is no mapping (bad JSON, a value of the
// wrong type, an id or type that is no whole number within 32 bits, a
// non-finite offset) gives none and one error line.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "chart/NoteMappingData.h"
#include "engine/scene/Resources.h"

// The mapping described by a JSON object, or none with the reason in
// `error`. Each call makes a new instance.
std::shared_ptr<NoteMappingData> ReadNoteMappingData(const nlohmann::json& json, std::string* error = nullptr);

namespace engine {
template <>
struct ResourceLoader<NoteMappingData> {
  static std::shared_ptr<NoteMappingData> Load(const std::string& path);
};
}  // namespace engine
