/*
 * Converts manifests to and from JSON and decides which ones are acceptable. ParseBundleManifest
 * reads the text through the from_json functions, then runs ValidateBundleManifest, which applies
 * IsSafeEntryPath to each entry. Validation stops at the first problem and returns its text, so an
 * empty string means success.
 */
#include "engine/assets/BundleManifest.h"

#include <unordered_set>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Json.h"

namespace engine {

void to_json(nlohmann::json& json, const BundleAssetEntry& entry) {
  json = nlohmann::json{{"name", entry.name}, {"kind", entry.kind}, {"entry", entry.entry}};
}

void from_json(const nlohmann::json& json, BundleAssetEntry& entry) {
  json.at("name").get_to(entry.name);
  json.at("kind").get_to(entry.kind);
  json.at("entry").get_to(entry.entry);
}

void to_json(nlohmann::json& json, const BundleManifest& manifest) {
  json = nlohmann::json{{"format", manifest.format}, {"assets", manifest.assets}};
}

void from_json(const nlohmann::json& json, BundleManifest& manifest) {
  // A manifest without "format" is read as the current format, while at() below throws if "assets"
  // is absent.
  manifest.format = json.value("format", BundleManifest::kFormat);
  json.at("assets").get_to(manifest.assets);
}

bool IsSafeEntryPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path == BundleManifest::kFileName) return false;
  // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and count as control characters.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  size_t start = 0;
  // With <=, a trailing slash yields one last empty part: for "a/" start becomes 2, equal to the
  // size, and the path is refused. For "a/b" start ends at 4, past size 3, and the loop stops.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ValidateBundleManifest(const BundleManifest& manifest) {
  if (manifest.format != BundleManifest::kFormat)
    return "unsupported manifest format " + std::to_string(manifest.format);
  // A hash set keeps the duplicate check linear: a bundle may list a
  // great many assets, and it is checked each time it opens.
  std::unordered_set<std::string> names;
  names.reserve(manifest.assets.size());
  for (size_t i = 0; i < manifest.assets.size(); ++i) {
    const BundleAssetEntry& a = manifest.assets[i];
    auto where = [&] { return "asset " + std::to_string(i) + " ('" + a.name + "')"; };
    if (a.name.empty()) return "asset " + std::to_string(i) + " has no name";
    if (a.kind.empty()) return where() + " has no kind";
    if (!IsSafeEntryPath(a.entry)) return where() + " has an unsafe entry path '" + a.entry + "'";
    // Names are compared in lower case, so "Hero" and "hero" clash.
    if (!names.insert(ToLowerAscii(a.name)).second) return where() + ": the name is used twice";
  }
  return {};
}

std::optional<BundleManifest> ParseBundleManifest(std::string_view text, std::string* error) {
  std::string why;
  auto manifest = FromJsonText<BundleManifest>(text, &why);
  if (manifest) why = ValidateBundleManifest(*manifest);
  if (!why.empty()) {
    if (error) *error = "bad manifest: " + why;
    return std::nullopt;
  }
  return manifest;
}

}  // namespace engine
