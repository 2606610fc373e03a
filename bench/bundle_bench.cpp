// Opening a bundle: a small three-asset bundle, and bundles whose manifest
// lists 200,000 assets, which must open in time linear in the manifest. The
// bundles are built once with the engine's BundleWriter into a temporary
// folder; each iteration opens the file as the game does (archive and its
// consistency check, manifest read and parse, entry check, name index) and
// finds the last asset by name.
//
// The arguments are the assets and the archive entries they spread over.
// With 200,000 entries libzip's own reading of the central directory and its
// check of every local header take most of the time; with 1,000 entries
// (each shared by 200 assets) what remains is the manifest's own cost.
//
// A manifest of 200,000 assets is about 20 MB of JSON, far over the 4 MiB a
// bundle from outside may carry by default, so the large case lifts that
// limit: it measures how opening scales, not what the defaults let in.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleLimits.h"
#include "engine/assets/BundleWriter.h"

namespace {

class BundleFiles {
 public:
  BundleFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bundle-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
  }
  ~BundleFiles() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The bundle of `assets` text assets over `entries` entries, written on first use.
  const std::filesystem::path& Bundle(int assets, int entries) {
    auto it = paths_.find({assets, entries});
    if (it != paths_.end()) return it->second;
    engine::BundleManifest manifest;
    manifest.assets.reserve(size_t(assets));
    for (int i = 0; i < assets; ++i) {
      const int entry = i % entries;
      manifest.assets.push_back({"Asset " + std::to_string(i), "text",
                                 "assets/" + std::to_string(entry / 1000) + "/" + std::to_string(entry) + ".txt"});
    }
    std::string error;
    auto bytes = engine::BuildBundle(
        manifest,
        [](const engine::BundleAssetEntry& a, std::string*) {
          return std::optional(std::vector<uint8_t>(a.entry.begin(), a.entry.end()));
        },
        &error);
    if (!bytes) throw std::runtime_error(error);
    std::filesystem::path path = folder_ / (std::to_string(assets) + "-" + std::to_string(entries) + ".bundle");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    return paths_.emplace(std::make_pair(assets, entries), path).first->second;
  }

 private:
  std::filesystem::path folder_;
  std::map<std::pair<int, int>, std::filesystem::path> paths_;
};

BundleFiles& Files() {
  static BundleFiles files;
  return files;
}

void BM_OpenBundle(benchmark::State& state) {
  const int assets = int(state.range(0));
  const std::filesystem::path& path = Files().Bundle(assets, int(state.range(1)));
  const std::string last = "Asset " + std::to_string(assets - 1);
  engine::BundleLimits::set_maxManifestBytes(uint64_t(1) << 30);
  for (auto _ : state) {
    std::string error;
    auto bundle = engine::AssetBundle::Open(path, &error);
    if (!bundle || !bundle->Contains(last)) {
      state.SkipWithError(error.empty() ? "the last asset is missing" : error.c_str());
      break;
    }
    benchmark::DoNotOptimize(bundle);
  }
  state.SetItemsProcessed(state.iterations() * assets);
  engine::BundleLimits::Reset();
}
BENCHMARK(BM_OpenBundle)
    ->Args({3, 3})
    ->Args({200000, 1000})
    ->Args({200000, 200000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
