#pragma once
// BundleWriter: builds bundle archives (the packing tool and tests use it).
//
// A bundle holds "manifest.json" first, then each asset's entry in manifest
// order. Text-like kinds (text, json, bytes) are deflated; the rest (images,
// audio) are stored as they are, since they are compressed already and a
// stored entry reads without inflating.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"

namespace engine {

// Gives the bytes for one manifest record, or nothing with `error` set.
using BundleEntryReader = std::function<std::optional<std::vector<uint8_t>>(const BundleAssetEntry&, std::string* error)>;

// Checks the manifest and reads every entry through `read`.
std::optional<std::vector<uint8_t>> BuildBundle(const BundleManifest& manifest, const BundleEntryReader& read,
                                                std::string* error);

// Builds from files: each entry path is relative to `inputFolder`, must stay
// inside it and name a regular file. The result is written atomically (a
// temporary file renamed over `output`), so a failed pack leaves no partial
// bundle and an existing one untouched.
bool PackBundleFolder(const std::filesystem::path& inputFolder, const BundleManifest& manifest,
                      const std::filesystem::path& output, std::string* error);

}  // namespace engine
