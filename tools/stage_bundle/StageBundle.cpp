/*
 * Builds a stage's JSON by joining strings, and packs in-memory assets by listing them in a
 * manifest whose entries the bundle writer reads back through a callback.
 */
#include "StageBundle.h"

#include <map>

#include "engine/assets/BundleWriter.h"

namespace stage_bundle {

// Both arguments are inserted unescaped, so they must already be valid inside a JSON string.
std::string StageText(const std::string& name, const std::string& chartAsset) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "MapData", "noteDatas": [")" + chartAsset + R"("]}]})";
}

std::optional<std::vector<uint8_t>> PackAssets(const std::vector<Asset>& assets, std::string* error) {
  engine::BundleManifest manifest;
  std::map<std::string, const std::string*> contents;
  for (const Asset& asset : assets) {
    // The map grows by one each pass, giving entries/0, entries/1 and so on, unique even when
    // asset names repeat.
    const std::string entry = "entries/" + std::to_string(contents.size());
    manifest.assets.push_back({asset.name, asset.kind, entry});
    // Points into the caller's assets; no content is copied here.
    contents[entry] = &asset.content;
  }
  return engine::BuildBundle(
      manifest,
      [&](const engine::BundleAssetEntry& e, std::string*) -> std::optional<std::vector<uint8_t>> {
        const std::string& text = *contents.at(e.entry);
        return std::vector<uint8_t>(text.begin(), text.end());
      },
      error);
}

}  // namespace stage_bundle
