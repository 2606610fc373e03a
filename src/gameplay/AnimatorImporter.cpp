/*
 * Reads the import settings from a JSON asset and picks the mapping rule for an animation name.
 * Load fetches the asset and converts it, from_json fills the record field by field, and a missing
 * asset or a failed conversion ends in a log line and a null pointer. GetMappingKey then searches
 * the loaded rules and hands back a copy.
 */
#include "gameplay/AnimatorImporter.h"

#include <nlohmann/json.hpp>

#include "engine/assets/DataResources.h"
#include "engine/log/Log.h"

namespace {

template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* name, T& field) {
  // Null counts as absent, so the default stays; a value of the wrong type makes get throw.
  const auto found = json.find(name);
  if (found != json.end() && !found->is_null()) field = found->get<T>();
}

}  // namespace

std::optional<MappingKey> AnimatorImporter::GetMappingKey(const std::string& mapping) const {
  for (const MappingKey& rule : mappingKeys)
    if (rule.IsMap(mapping)) return rule;
  for (const MappingKey& rule : mappingKeys)
    if (rule.IsMapFirstElement(mapping)) return rule;
  return std::nullopt;
}

std::shared_ptr<AnimatorImporter> AnimatorImporter::Load(const std::string& path) {
  auto asset = engine::Resources::Load<engine::JsonAsset>(path);
  if (!asset) {
    engine::Log::Warning("AnimatorImporter: no data asset at " + path);
    return nullptr;
  }
  std::string error;
  auto settings = asset->As<AnimatorImporter>(&error);
  if (!settings) {
    engine::Log::Error("AnimatorImporter: " + path + ": " + error);
    return nullptr;
  }
  return std::make_shared<AnimatorImporter>(std::move(*settings));
}

void from_json(const nlohmann::json& json, AnimatorImporter& settings) {
  // find and contains on a non-object report nothing found, so without this check an array would
  // load as all defaults.
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "the settings are an object", &json);
  ReadIfPresent(json, "characterKeywords", settings.characterKeywords);
  ReadIfPresent(json, "mappingKeys", settings.mappingKeys);
  ReadIfPresent(json, "idleStateName", settings.idleStateName);
  if (json.contains("idleXmlFilter") && !json["idleXmlFilter"].is_null())
    settings.idleXmlFilter = json["idleXmlFilter"].get<MappingKey>();
  ReadIfPresent(json, "isKeepOtherAnim", settings.isKeepOtherAnim);
  ReadIfPresent(json, "isStripAnim", settings.isStripAnim);
  ReadIfPresent(json, "stripAnimStartOffset", settings.stripAnimStartOffset);
  ReadIfPresent(json, "stripAnimEndOffset", settings.stripAnimEndOffset);
  ReadIfPresent(json, "isForceImport", settings.isForceImport);
  ReadIfPresent(json, "isForceGameOver", settings.isForceGameOver);
}
