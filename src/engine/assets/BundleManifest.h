#pragma once
// BundleManifest: the ordered asset list stored as "manifest.json" at the top
// of a bundle archive, and the same file given to the packing tool:
//
//   { "format": 1,
//     "assets": [ { "name": "Hero", "kind": "texture", "entry": "images/hero.png" }, ... ] }
//
// `name` is what game code asks for, `kind` picks the decoder (AssetDecoders),
// `entry` is the path inside the archive (and, for the packer, inside the
// input folder). Entry paths are relative, '/'-separated and may not climb
// out with "..": a manifest is data from outside and is checked as such.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct BundleAssetEntry {
  std::string name;
  std::string kind;
  std::string entry;
  bool operator==(const BundleAssetEntry&) const = default;
};

struct BundleManifest {
  static constexpr int kFormat = 1;
  static constexpr std::string_view kFileName = "manifest.json";

  int format = kFormat;
  std::vector<BundleAssetEntry> assets;
};

void to_json(nlohmann::json& json, const BundleAssetEntry& entry);
void from_json(const nlohmann::json& json, BundleAssetEntry& entry);
void to_json(nlohmann::json& json, const BundleManifest& manifest);
void from_json(const nlohmann::json& json, BundleManifest& manifest);

// Parses and checks a manifest: a known format, every field present and
// non-empty, safe entry paths, no two assets with the same name (ignoring
// case). Two assets may share an entry (a texture and a sprite of one
// image). On failure gives nothing and one error text.
std::optional<BundleManifest> ParseBundleManifest(std::string_view text, std::string* error);
std::string ValidateBundleManifest(const BundleManifest& manifest);  // empty when fine

// Relative, '/'-separated, no empty, "." or ".." part, no backslash, no
// drive or leading '/', no control characters, and not the manifest itself.
bool IsSafeEntryPath(std::string_view path);

}  // namespace engine
