/*
 * Packs bundles from a folder and from a callback, then checks the bytes on disk or those that
 * come back on loading. The failure test first packs a good bundle and keeps its bytes as a
 * baseline, against which each failing pack to the same path is compared. The other test stays in
 * memory and follows one byte buffer through building, opening and loading.
 */
#include "engine/assets/BundleWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AssetsTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/World.h"

namespace {

using assets_test::TempFolder;

// The directory iterator gives names in no fixed order, so they are sorted to make the listing
// comparable.
std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BundleWriter, AFailedPackLeavesTheOldBundleAndNoTemporaryFile) {
  engine::World world;
  TempFolder temp;
  std::filesystem::path out = temp / "out" / "three.bundle";
  assets_test::PackThreeAssets(temp, out);
  auto before = assets_test::ReadAll(out);

  struct Case {
    const char* name;
    engine::BundleManifest manifest;
    const char* mentions;
  };
  engine::BundleManifest missing = assets_test::ThreeAssetManifest();
  // Added behind the three good assets, so only the last entry of this manifest is at fault.
  missing.assets.push_back({"ghost", "text", "nowhere/ghost.txt"});
  engine::BundleManifest escaping;
  escaping.assets = {{"secret", "text", "../outside.txt"}};
  engine::BundleManifest folderEntry;
  folderEntry.assets = {{"dir", "text", "Text"}};
  const Case cases[] = {
      {"missing file", missing, "nowhere/ghost.txt"},
      {"escaping path", escaping, "unsafe"},
      {"a folder, not a file", folderEntry, "missing file"},
  };
  // The escaping path "../outside.txt" leads from the input folder to this file. Because it
  // exists, the refusal must come from the path itself and not from a missing file.
  assets_test::WriteFile(temp / "outside.txt", "not to be packed");
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine::PackBundleFolder(temp / "input", c.manifest, out, &error)) << c.name;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.name << " -> " << error;
    EXPECT_EQ(assets_test::ReadAll(out), before) << c.name;
    // Comparing the whole listing also catches a leftover file under a name the test doesn't know.
    EXPECT_EQ(FolderListing(temp / "out"), (std::vector<std::string>{"three.bundle"})) << c.name;
  }
  std::string error;
  EXPECT_FALSE(engine::PackBundleFolder(temp / "no-such-folder", assets_test::ThreeAssetManifest(), out, &error));
}

TEST(BundleWriter, StoresTheManifestAndKeepsBytesExact) {
  engine::World world;
  engine::BundleManifest m;
  std::vector<uint8_t> binary(70000);
  // A repeatable pattern over the byte range: i = 1 gives 7919 >> 3 = 989, which is stored as 221.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<uint8_t>((i * 7919) >> 3);
  // Two assets of different kinds share one entry path, and both must load with the full size.
  m.assets = {{"big", "bytes", "b/big.bin"}, {"same", "text", "b/big.bin"}};
  std::string error;
  auto bytes = engine::BuildBundle(
      m, [&](const engine::BundleAssetEntry&, std::string*) { return std::optional(binary); }, &error);
  ASSERT_TRUE(bytes) << error;
  auto bundle = engine::AssetBundle::LoadFromMemory(*bytes);
  ASSERT_TRUE(bundle);
  auto big = bundle->LoadAsset<engine::TextAsset>("big");
  ASSERT_TRUE(big);
  // The form with four iterators also compares the lengths, so a cut or padded result fails.
  EXPECT_TRUE(std::equal(big->bytes().begin(), big->bytes().end(), binary.begin(), binary.end()));
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("same")->bytes().size(), binary.size());
}

}  // namespace
