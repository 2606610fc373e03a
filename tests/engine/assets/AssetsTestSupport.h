/*
 * Creates a folder that lives as long as its TempFolder object, fills it with known files and
 * packs them into a bundle for a test to open. Setup errors in creating the folder or packing
 * abort the process, so a test does not go on with a missing bundle.
 */
#pragma once
// Shared helpers for the assets tests: a temporary folder, small files, and
// the three-asset bundle most tests open.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"

namespace assets_test {

// Pass it by reference, as PackThreeAssets does: the destructor of a copy would delete the folder
// while the original is still in use.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "assets-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string has to be writable and is read
    // back afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
}

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three assets in a deliberate, non-alphabetical order, in nested folders.
inline engine::BundleManifest ThreeAssetManifest() {
  engine::BundleManifest m;
  m.assets = {
      {"Welcome", "text", "Text/Intro/Welcome.TXT"},
      {"Lookup Table", "json", "data/tables/lookup.json"},
      {"blob", "bytes", "raw/blob.bin"},
  };
  return m;
}

inline const std::string kWelcomeText = "\xEF\xBB\xBFHello bundle";
inline const std::string kTableJson = R"({"count": 3, "names": ["a", "b", "c"]})";
// The length is given because the first byte is zero, which would otherwise make the string empty.
inline const std::string kBlob = std::string("\x00\x01\x02\xff", 4);

// Writes the three files into `folder`/input and packs them to `bundle`.
inline void PackThreeAssets(const TempFolder& folder, const std::filesystem::path& bundle) {
  WriteFile(folder / "input/Text/Intro/Welcome.TXT", kWelcomeText);
  WriteFile(folder / "input/data/tables/lookup.json", kTableJson);
  WriteFile(folder / "input/raw/blob.bin", kBlob);
  std::string error;
  if (!engine::PackBundleFolder(folder / "input", ThreeAssetManifest(), bundle, &error)) {
    std::fprintf(stderr, "pack failed: %s\n", error.c_str());
    std::abort();
  }
}

}  // namespace assets_test
