#pragma once
// AssetNameIndex: the case-folded names and entry paths of a bundle's assets,
// made once when the bundle opens, so that finding an asset by name (the rule
// in AssetNames.h) folds only the query: an exact name or path is a hash
// look-up, and only a partial path scans the folded paths.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/BundleManifest.h"

namespace engine {

class AssetNameIndex {
 public:
  AssetNameIndex() = default;
  explicit AssetNameIndex(const std::vector<BundleAssetEntry>& assets);

  // Index of the asset `query` names, if any.
  std::optional<size_t> Find(std::string_view query) const;

 private:
  std::unordered_map<std::string, size_t> firstByName_;
  std::unordered_map<std::string, size_t> firstByPath_;
  std::vector<std::string> paths_;  // folded, in manifest order
};

}  // namespace engine
