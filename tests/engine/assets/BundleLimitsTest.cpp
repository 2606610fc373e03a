// Bundles from outside bounded in what they inflate to: an entry or a
// manifest over its limit, a header that lies small, a cut deflate stream.
#include "engine/assets/BundleLimits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AssetsTestSupport.h"
#include "ZipCrafting.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetWorker.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/World.h"
#include "engine/testing/LogCapture.h"

namespace {

using assets_test::SizeField;
using engine::AssetBundle;
using engine::BundleLimits;
using engine::LogLevel;
using engine::TextAsset;

// Both the true size of "big" and the exact limit of the first case below, so kBigSize - 1 = 4095
// is the largest limit that must refuse it.
constexpr uint32_t kBigSize = 4096;

// Two assets: "big" (4096 compressible bytes, deflated) and "small".
std::vector<uint8_t> TwoAssetBundle() {
  engine::BundleManifest m;
  m.assets = {{"big", "bytes", "data/big.bin"}, {"small", "text", "small.txt"}};
  auto bytes = engine::BuildBundle(m, [](const engine::BundleAssetEntry& a, std::string*) {
    return std::optional(a.name == "big" ? std::vector<uint8_t>(kBigSize, 'a') : std::vector<uint8_t>{'h', 'i'});
  }, nullptr);
  // A helper that returns a value cannot use the ASSERT macros, so a failed build ends the
  // process.
  if (!bytes) std::abort();
  return *bytes;
}

// Warning and error lines seen, which the tests expect to be one error.
std::vector<engine::LogLine> Complaints(const engine::testing::LogCapture& log) {
  std::vector<engine::LogLine> out;
  for (const auto& line : log.lines())
    if (line.level >= LogLevel::Warning) out.push_back(line);
  return out;
}

class BundleLimitsTest : public ::testing::Test {
 protected:
  void FinishBackgroundWork() {
    // Wait first, then run the frame: the frame is what hands finished results to their requests.
    world_.Service<engine::AssetWorker>().WaitIdle();
    world_.RunFrame(1.0 / 60);
  }

  // The limits are static, and building a World puts them back to their defaults. A new fixture
  // for each test therefore keeps one test's limits out of the next.
  engine::World world_;
  assets_test::TempFolder temp_;
};

TEST_F(BundleLimitsTest, AnEntryOverItsLimitOrDamagedLoadsAsNothingWithOneError) {
  struct Case {
    const char* name;
    uint64_t entryLimit;
    std::optional<SizeField> patch;
    // Read when patch is set; the cases without a patch put 0 here.
    uint32_t patchedValue;
    const char* mentions;  // empty: the entry loads
  };
  // The entry really holds 4096 bytes. A limit of 4096 lets it through and 4095 does not. A header
  // claiming 100 is caught when more than 100 bytes come out, and if the limit is also 100, the
  // message speaks of the limit instead. A compressed size of 10 cuts the deflate stream short.
  const Case cases[] = {
      {"at the limit", kBigSize, {}, 0, ""},
      {"over a lowered limit", kBigSize - 1, {}, 0, "is larger than 4095 bytes"},
      {"header claims a small size", BundleLimits::kDefaultMaxEntryBytes, SizeField::Uncompressed, 100,
       "more than the 100 bytes its header declares"},
      {"header claims small, limit lowered to it", 100, SizeField::Uncompressed, 100, "is larger than 100 bytes"},
      {"truncated deflate stream", BundleLimits::kDefaultMaxEntryBytes, SizeField::Compressed, 10, "damaged entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> zip = TwoAssetBundle();
    if (c.patch) {
      // A zip records an entry's size in its local header and again in the central directory. A
      // result of 2 means that both were changed and still agree.
      ASSERT_EQ(assets_test::PatchEntrySize(zip, "data/big.bin", *c.patch, c.patchedValue), 2);
    }
    BundleLimits::set_maxEntryBytes(c.entryLimit);
    auto bundle = AssetBundle::LoadFromMemory(zip, "crafted.bundle");
    // The open succeeds even for a damaged entry, because the manifest is intact. The damage shows
    // when the asset itself is loaded.
    ASSERT_TRUE(bundle);

    // Both ways of loading run on the same bundle. A failure in the first pass must be reported
    // again in the second, as each pass expects one error of its own.
    for (bool async : {false, true}) {
      SCOPED_TRACE(async ? "async" : "sync");
      engine::testing::LogCapture log;
      std::shared_ptr<TextAsset> big;
      if (async) {
        auto request = bundle->LoadAssetAsync<TextAsset>("big");
        FinishBackgroundWork();
        ASSERT_TRUE(request->isDone());
        big = request->asset();
      } else {
        big = bundle->LoadAsset<TextAsset>("big");
      }
      if (*c.mentions == 0) {
        ASSERT_TRUE(big);
        EXPECT_EQ(big->bytes().size(), kBigSize);
        EXPECT_TRUE(Complaints(log).empty());
        // Goes on to the other pass, so the check of "small" after this loop still runs.
        continue;
      }
      EXPECT_FALSE(big);
      auto lines = Complaints(log);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].level, LogLevel::Error);
      // The error has to name the bundle, the entry's path and the reason, so that the faulty file
      // can be found from the log alone.
      for (const char* part : {"crafted.bundle", "data/big.bin", c.mentions})
        EXPECT_NE(lines[0].text.find(part), std::string::npos) << lines[0].text;
    }
    // The rest of the bundle is unharmed.
    auto small = bundle->LoadAsset<TextAsset>("small");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->text(), "hi");
  }
}

TEST_F(BundleLimitsTest, AManifestOverItsLimitFailsTheOpenWithOneError) {
  struct Case {
    const char* name;
    uint64_t manifestLimit;
    bool lieAboutItsSize;
    const char* mentions;  // empty: the bundle opens
  };
  const Case cases[] = {
      {"within the limit", BundleLimits::kDefaultMaxManifestBytes, false, ""},
      {"over a lowered limit", 64, false, "is larger than 64 bytes"},
      {"header claims a small size", BundleLimits::kDefaultMaxManifestBytes, true, "its header declares"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> zip = TwoAssetBundle();
    if (c.lieAboutItsSize) {
      ASSERT_EQ(assets_test::PatchEntrySize(zip, "manifest.json", SizeField::Uncompressed, 20), 2);
    }
    // Each case overwrites this one file.
    std::filesystem::path path = temp_ / "manifest.bundle";
    assets_test::WriteFile(path, std::string(zip.begin(), zip.end()));
    // Has to be set before the opens below, since the manifest is read while a bundle is being
    // opened.
    BundleLimits::set_maxManifestBytes(c.manifestLimit);

    engine::testing::LogCapture log;
    auto fromFile = AssetBundle::LoadFromFile(path);
    // Given the same name as the file, so the lines from both opens can be checked against the
    // same text.
    auto request = AssetBundle::LoadFromMemoryAsync(zip, "manifest.bundle");
    FinishBackgroundWork();
    ASSERT_TRUE(request->isDone());
    auto lines = Complaints(log);
    if (*c.mentions == 0) {
      EXPECT_TRUE(fromFile && request->assetBundle());
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_FALSE(fromFile);
    EXPECT_FALSE(request->assetBundle());
    // The lines were collected after the frame, so they cover the file open and the asynchronous
    // memory open together.
    ASSERT_EQ(lines.size(), 2u) << "one for each open";
    for (const auto& line : lines) {
      EXPECT_EQ(line.level, LogLevel::Error);
      for (const char* part : {"manifest.bundle", "manifest.json", c.mentions})
        EXPECT_NE(line.text.find(part), std::string::npos) << line.text;
    }
  }
}

// Peak resident size of this process, in bytes (0 when unknown).
uint64_t PeakResidentBytes() {
  // A line such as "VmHWM:    5120 kB" gives 5120 * 1024 = 5242880. The number parser skips the
  // leading blanks and stops before the unit.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;  // given in kB
  return 0;
}

// A 300 MB entry of zeros is a few hundred kilobytes in the archive. Neither
// an honest header over the limit nor one that lies small may get it inflated
// into memory; nor may a header that claims 200 MiB (within the limit) for an
// entry of a few kilobytes make the reader set aside 200 MiB.
TEST_F(BundleLimitsTest, AHugeEntryIsRefusedWithoutInflatingItIntoMemory) {
  constexpr uint64_t kZeros = uint64_t(300) * 1000 * 1000;
  const std::string manifest = R"({"assets": [{"name": "zeros", "kind": "bytes", "entry": "zeros.bin"}]})";
  const std::filesystem::path honest = temp_ / "honest.bundle";
  ASSERT_TRUE(assets_test::WriteBundleWithZeros(honest, manifest, "zeros.bin", kZeros));
  // The archive must stay under 4 MiB, so that reading it into memory hardly counts towards the 64
  // MiB allowed below.
  ASSERT_LT(std::filesystem::file_size(honest), uint64_t(4) << 20);
  std::vector<uint8_t> lying = assets_test::ReadAll(honest);
  // Patches a copy in memory, which leaves the honest archive on disk as it was.
  ASSERT_EQ(assets_test::PatchEntrySize(lying, "zeros.bin", SizeField::Uncompressed, 1000), 2);
  const std::filesystem::path liar = temp_ / "lying.bundle";
  assets_test::WriteFile(liar, std::string(lying.begin(), lying.end()));

  std::vector<uint8_t> claimsLarge = TwoAssetBundle();
  // 200u << 20 is 209715200, claimed for an entry that holds 4096 bytes. The load must fail and
  // must not reserve the claimed size first.
  ASSERT_EQ(assets_test::PatchEntrySize(claimsLarge, "data/big.bin", SizeField::Uncompressed, 200u << 20), 2);
  const std::filesystem::path boaster = temp_ / "claims-large.bundle";
  assets_test::WriteFile(boaster, std::string(claimsLarge.begin(), claimsLarge.end()));

  struct Case {
    std::filesystem::path path;
    const char* asset;
    const char* entry;
  };
  const Case cases[] = {{honest, "zeros", "zeros.bin"}, {liar, "zeros", "zeros.bin"}, {boaster, "big", "data/big.bin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    std::ofstream("/proc/self/clear_refs") << "5";  // restarts the peak from now, where the kernel allows it
    // Taken before the open, so memory used for reading the archive counts as well. If the peak
    // could not be restarted, this is the older peak and the difference below is the growth beyond
    // it.
    const uint64_t before = PeakResidentBytes();
    // Zero means the peak is unknown, and the comparison below would then prove nothing.
    ASSERT_GT(before, 0u);
    engine::testing::LogCapture log;
    auto bundle = AssetBundle::LoadFromFile(c.path);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>(c.asset));
    // 64 MiB leaves room for ordinary allocations, yet lies far below the 200 MiB claimed and the
    // 300 MB stored.
    EXPECT_LT(PeakResidentBytes() - before, uint64_t(64) << 20);
    auto lines = Complaints(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find(c.entry), std::string::npos) << lines[0].text;
  }
}

TEST_F(BundleLimitsTest, EachNewWorldRestoresTheDefaults) {
  BundleLimits::set_maxEntryBytes(1);
  BundleLimits::set_maxManifestBytes(1);
  // The fixture's own world still exists here. The limits are shared by the whole process, so
  // creating a second world resets them for both.
  engine::World next;
  EXPECT_EQ(BundleLimits::maxEntryBytes(), BundleLimits::kDefaultMaxEntryBytes);
  EXPECT_EQ(BundleLimits::maxManifestBytes(), BundleLimits::kDefaultMaxManifestBytes);
}

}  // namespace
