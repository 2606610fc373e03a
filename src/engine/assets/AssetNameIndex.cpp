/*
 * Folds names and paths once, then answers queries from two hash maps before it falls back to
 * scans in manifest order.
 */
#include "engine/assets/AssetNameIndex.h"

#include "engine/assets/AssetNames.h"

namespace engine {

AssetNameIndex::AssetNameIndex(const std::vector<BundleAssetEntry>& assets) {
  firstByName_.reserve(assets.size());
  firstByPath_.reserve(assets.size());
  paths_.reserve(assets.size());
  for (size_t i = 0; i < assets.size(); ++i) {
    firstByName_.try_emplace(ToLowerAscii(assets[i].name), i);  // the first in manifest order wins
    paths_.push_back(ToLowerAscii(assets[i].entry));
    firstByPath_.try_emplace(paths_.back(), i);
  }
}

std::optional<size_t> AssetNameIndex::Find(std::string_view query) const {
  // Each path ends with an empty string, so an empty query would otherwise match the first asset.
  if (query.empty()) return std::nullopt;
  const std::string q = ToLowerAscii(query);
  if (auto it = firstByName_.find(q); it != firstByName_.end()) return it->second;
  if (auto it = firstByPath_.find(q); it != firstByPath_.end()) return it->second;
  for (size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i].ends_with(q)) return i;
  // A separate pass, so with paths "a.png.bak" and "x/a.png" the query "a.png" gives 1 by suffix,
  // not 0.
  for (size_t i = 0; i < paths_.size(); ++i)
    if (paths_[i].find(q) != std::string::npos) return i;
  return std::nullopt;
}

}  // namespace engine
