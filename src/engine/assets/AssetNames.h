#pragma once
// How a bundle finds an asset by the name game code passes.
//
// The match ignores ASCII case and tries, in this order, taking the first
// asset in manifest order at the first rule that matches:
//   1. the asset's name equals the query;
//   2. the asset's entry path equals the query;
//   3. the entry path ends with the query ("hero.png" finds "images/hero.png");
//   4. the entry path contains the query ("images/hero" finds "images/hero.png").
// So an exact name always wins over a partial path, and a query that names
// part of several paths picks the earliest asset, which is stable because
// the manifest's order is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleManifest.h"

namespace engine {

std::string ToLowerAscii(std::string_view text);

// Index into `assets` of the asset `query` names, if any. It folds the whole
// list on each call: a bundle keeps an AssetNameIndex instead.
std::optional<size_t> FindAssetIndex(const std::vector<BundleAssetEntry>& assets, std::string_view query);

}  // namespace engine
