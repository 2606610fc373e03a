// catalogue_bundles: builds the catalogue's delivered content with the
// engine's bundle writer, at build time:
//
//   catalogue_bundles --songs <folder> --streaming <folder>
//
//   <streaming>/week2          the asset pack of week 2: the stage "song3"
//                              and its chart "Level/song3"
// The chart is section-format text that chartgen makes from the song
// description in <songs>; the stage's MapData lists its chart's asset name
// under "noteDatas", so the delivered song plays its own notes. The file is
// written atomically; the same input gives the same bytes.
// Exit code 0 on success, 1 on a failure, 2 on wrong usage.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "StageBundle.h"
#include "chartgen/ChartSet.h"
#include "engine/store/AtomicFile.h"

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc != 5 || !options.count("--songs") || !options.count("--streaming")) {
    std::fprintf(stderr, "usage: catalogue_bundles --songs <folder> --streaming <folder>\n");
    return 2;
  }
  std::string error;
  const auto song3 = chartgen::ChartText(chartgen::DescriptionFile(options["--songs"], "song3"),
                                         chartgen::ChartForm::Section, &error);
  if (!song3) {
    std::fprintf(stderr, "catalogue_bundles: %s\n", error.c_str());
    return 1;
  }
  // The stage first: the pack's stage lookup takes the first asset whose name
  // holds the song id.
  const std::filesystem::path output = std::filesystem::path(options["--streaming"]) / "week2";
  const auto pack = stage_bundle::PackAssets(
      {{"song3", "prefab", stage_bundle::StageText("song3", "Level/song3")}, {"Level/song3", "text", *song3}}, &error);
  if (!pack || !engine::WriteFileAtomic(output, *pack, &error)) {
    std::fprintf(stderr, "catalogue_bundles: %s: %s\n", output.string().c_str(), error.c_str());
    return 1;
  }
  return 0;
}
