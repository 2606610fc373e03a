/*
 * Builds a bundle archive in memory from a manifest and a callback that supplies each entry's
 * bytes. PackBundleFolder provides a callback that reads from a folder, then writes the finished
 * archive in one atomic step. Since writing comes last, a bad manifest or unreadable input leaves
 * the output path untouched.
 */
#include "engine/assets/BundleWriter.h"

#include <set>

#include "engine/assets/AssetNames.h"
#include "engine/assets/Json.h"
#include "engine/assets/ZipArchive.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"

namespace engine {
namespace {

bool IsTextLikeKind(const std::string& kind) {
  std::string k = ToLowerAscii(kind);
  return k == "text" || k == "json" || k == "bytes";
}

}  // namespace

std::optional<std::vector<uint8_t>> BuildBundle(const BundleManifest& manifest, const BundleEntryReader& read,
                                                std::string* error) {
  // Checked before the first read, so the callback only ever sees entry paths that passed
  // IsSafeEntryPath.
  if (std::string why = ValidateBundleManifest(manifest); !why.empty()) {
    if (error) *error = "bad manifest: " + why;
    return std::nullopt;
  }
  std::vector<ZipEntryData> entries;
  std::string manifestText = ToJson(manifest, 2);
  entries.push_back({std::string(BundleManifest::kFileName), {manifestText.begin(), manifestText.end()}, true});
  std::set<std::string> written;
  for (const BundleAssetEntry& asset : manifest.assets) {
    // If a texture and a sprite both list "images/hero.png", it is read and stored once, and the
    // first asset's kind decides the flag passed below.
    if (!written.insert(asset.entry).second) continue;  // shared by an earlier asset
    std::string why;
    auto bytes = read(asset, &why);
    if (!bytes) {
      if (error) *error = "asset '" + asset.name + "': " + why;
      return std::nullopt;
    }
    entries.push_back({asset.entry, std::move(*bytes), IsTextLikeKind(asset.kind)});
  }
  return BuildZip(entries, error);
}

bool PackBundleFolder(const std::filesystem::path& inputFolder, const BundleManifest& manifest,
                      const std::filesystem::path& output, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(inputFolder, ec)) {
    if (error) *error = "input folder " + inputFolder.string() + " does not exist";
    return false;
  }
  auto bytes = BuildBundle(
      manifest,
      [&](const BundleAssetEntry& asset, std::string* why) -> std::optional<std::vector<uint8_t>> {
        // The manifest check already refused absolute paths and "..", so the
        // joined path stays under the input folder.
        std::filesystem::path file = inputFolder / std::filesystem::path(asset.entry);
        // The error_code overload reports a failed lookup as false instead of throwing, so it ends
        // as a missing file.
        std::error_code fileError;
        if (!std::filesystem::is_regular_file(file, fileError)) {
          *why = "missing file " + file.string();
          return std::nullopt;
        }
        auto bytes = ReadFileBytes(file);
        if (!bytes) *why = "cannot read " + file.string();
        return bytes;
      },
      error);
  // BuildBundle has already filled in the error text.
  if (!bytes) return false;
  return WriteFileAtomic(output, std::span<const uint8_t>(*bytes), error);
}

}  // namespace engine
