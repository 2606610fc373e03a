#pragma once
// Loading text and JSON data assets from the content folder through
// Resources::Load<TextAsset>(path) and Resources::Load<JsonAsset>(path).
// Text tries ".txt", ".json", ".csv", ".bytes" and then the path as given;
// JSON reads "<path>.json" and parses it once. A missing file gives nullptr
// quietly; a JSON file that does not parse gives nullptr and logs the line
// and column.
#include <memory>
#include <string>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Resources.h"

namespace engine {

template <>
struct ResourceLoader<TextAsset> {
  static std::shared_ptr<TextAsset> Load(const std::string& path);
};

template <>
struct ResourceLoader<JsonAsset> {
  static std::shared_ptr<JsonAsset> Load(const std::string& path);
};

}  // namespace engine
