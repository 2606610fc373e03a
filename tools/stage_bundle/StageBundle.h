#pragma once
// StageBundle: the bundles the content tools make of text assets, and the
// stage template a delivered song's bundle or pack carries.
//
//   StageText("song3", "Level/song3")
//       a "prefab" stage template whose MapData plays the chart asset
//       "Level/song3" of its own bundle ("noteDatas"), on every difficulty
//   PackAssets({{"song3", "prefab", stage}, {"Level/song3", "text", chart}}, &error)
//       the bytes of a bundle holding those assets in that order
// The same assets always give the same bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage_bundle {

struct Asset {
  std::string name;
  std::string kind;  // an asset kind of the engine's bundles: "prefab", "text", "json", ...
  std::string content;
};

std::string StageText(const std::string& name, const std::string& chartAsset);

// Nothing, with `error` set, when the bundle writer refuses the assets.
std::optional<std::vector<uint8_t>> PackAssets(const std::vector<Asset>& assets, std::string* error);

}  // namespace stage_bundle
