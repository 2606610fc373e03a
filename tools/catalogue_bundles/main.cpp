// catalogue_bundles: builds the catalogue's downloadable content with the
// engine's bundle writer, at build time:
//
//   catalogue_bundles --catalogue <SongData.json> --songs <folder> --streaming <folder> --server <folder>
//
//   <streaming>/week2          the asset pack of week 2: the stage "song3"
//                              and its chart "Level/song3"
//   <server>/bundles/song2     song2's map bundle: "assets/maps/song2.prefab"
//                              and its chart "assets/level/song2.json"
//   <server>/songdata          the catalogue bundle: "assets/songdata.asset",
//                              the JSON of <SongData.json> as published
// The charts are section-format text assets that chartgen makes from the
// song descriptions in <songs>; each stage's MapData lists its chart's asset
// name under "noteDatas", so a delivered song plays its own notes.
// Every file is written atomically; the same input gives the same bytes.
// Exit code 0 on success, 1 on a failure, 2 on wrong usage.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "chartgen/ChartSet.h"
#include "engine/assets/BundleWriter.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A stage template whose MapData plays the chart asset `chart` of its bundle.
std::string Stage(const std::string& name, const std::string& chart) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "MapData", "noteDatas": [")" + chart + R"("]}]})";
}

// One bundle of (name, kind, content) assets.
bool WriteBundle(const std::filesystem::path& output, const std::vector<std::vector<std::string>>& assets) {
  engine::BundleManifest manifest;
  std::map<std::string, std::vector<uint8_t>> contents;
  for (const auto& asset : assets) {
    const std::string entry = "entries/" + std::to_string(contents.size());
    manifest.assets.push_back({asset[0], asset[1], entry});
    contents[entry] = Bytes(asset[2]);
  }
  std::string error;
  auto bundle = engine::BuildBundle(
      manifest,
      [&](const engine::BundleAssetEntry& e, std::string*) -> std::optional<std::vector<uint8_t>> {
        return contents.at(e.entry);
      },
      &error);
  if (!bundle || !engine::WriteFileAtomic(output, *bundle, &error)) {
    std::fprintf(stderr, "catalogue_bundles: %s: %s\n", output.string().c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc != 9 || !options.count("--catalogue") || !options.count("--songs") || !options.count("--streaming") ||
      !options.count("--server")) {
    std::fprintf(stderr,
                 "usage: catalogue_bundles --catalogue <SongData.json> --songs <folder> --streaming <folder>"
                 " --server <folder>\n");
    return 2;
  }
  auto catalogue = engine::ReadFileText(options["--catalogue"]);
  if (!catalogue) {
    std::fprintf(stderr, "catalogue_bundles: cannot read %s\n", options["--catalogue"].c_str());
    return 1;
  }
  std::string error;
  auto chart = [&](const std::string& fileId) {
    return chartgen::ChartText(chartgen::DescriptionFile(options["--songs"], fileId), chartgen::ChartForm::Section,
                               &error);
  };
  const auto song2 = chart("song2"), song3 = chart("song3");
  if (!song2 || !song3) {
    std::fprintf(stderr, "catalogue_bundles: %s\n", error.c_str());
    return 1;
  }
  const std::filesystem::path streaming = options["--streaming"], server = options["--server"];
  // The stage first: the pack's stage lookup takes the first asset whose name
  // holds the song id.
  bool ok = WriteBundle(streaming / "week2",
                        {{"song3", "prefab", Stage("song3", "Level/song3")}, {"Level/song3", "text", *song3}});
  ok = WriteBundle(server / "bundles" / "song2",
                   {{"assets/maps/song2.prefab", "prefab", Stage("song2", "assets/level/song2.json")},
                    {"assets/level/song2.json", "text", *song2}}) &&
       ok;
  ok = WriteBundle(server / "songdata", {{"assets/songdata.asset", "json", *catalogue}}) && ok;
  return ok ? 0 : 1;
}
