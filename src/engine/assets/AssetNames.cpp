/*
 * Lowers only the bytes A to Z, so UTF-8 text keeps its other characters, and answers one-off
 * look-ups through a temporary index.
 */
#include "engine/assets/AssetNames.h"

#include "engine/assets/AssetNameIndex.h"

namespace engine {

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<size_t> FindAssetIndex(const std::vector<BundleAssetEntry>& assets, std::string_view query) {
  return AssetNameIndex(assets).Find(query);
}

}  // namespace engine
