// chartgen: the one chart writer. It makes the game's built-in charts from
// the song descriptions beside it, and any single chart in any form.
//
//   chartgen --catalogue <SongData.json> --songs <folder> --out <folder>
//       every built-in chart of the catalogue into <folder> (content/Level)
//   chartgen --character-test <SongDataCharacterTest.json> --songs <folder> --out <folder>
//       every character-test chart of that catalogue into <folder>
//       (content/LevelCharacterTest)
//   chartgen --song <description.json> --form <form> [--out <file>]
//       one chart, to the file or to standard output; <form> is
//       compact-short, compact-full, compact-mixed or section
//
// The same descriptions always give the same bytes. Exit code 0 on
// success, 1 on a failure, 2 on wrong usage.
#include <cstdio>
#include <map>
#include <string>

#include "ChartSet.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Files.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: chartgen --catalogue <SongData.json> --songs <folder> --out <folder>\n"
               "       chartgen --character-test <SongDataCharacterTest.json> --songs <folder> --out <folder>\n"
               "       chartgen --song <description.json> --form compact-short|compact-full|compact-mixed|section"
               " [--out <file>]\n");
  return 2;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "chartgen: %s\n", error.c_str());
  return 1;
}

// The charts of a catalogue (the file named by `catalogueOption`), made by `make`.
template <class Make>
int CatalogueCharts(const std::map<std::string, std::string>& options, const char* catalogueOption, Make make) {
  auto catalogue = engine::ReadFileText(options.at(catalogueOption));
  if (!catalogue) return Fail("cannot read " + options.at(catalogueOption));
  std::string error;
  auto charts = make(*catalogue, options.at("--songs"), &error);
  if (!charts || !chartgen::WriteChartFiles(*charts, options.at("--out"), &error)) return Fail(error);
  return 0;
}

int One(const std::map<std::string, std::string>& options) {
  auto form = chartgen::ParseChartForm(options.at("--form"));
  if (!form) return Usage();
  std::string error;
  auto text = chartgen::ChartText(options.at("--song"), *form, &error);
  if (!text) return Fail(error);
  if (!options.count("--out")) return std::fputs(text->c_str(), stdout) >= 0 ? 0 : 1;
  return engine::WriteTextAtomic(options.at("--out"), *text, &error) ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  if (argc % 2 != 1) return Usage();
  for (int i = 1; i + 1 < argc; i += 2)
    if (!options.emplace(argv[i], argv[i + 1]).second) return Usage();
  const auto has = [&](const char* key) { return options.count(key) > 0; };
  if (options.size() == 3 && has("--songs") && has("--out")) {
    if (has("--catalogue")) return CatalogueCharts(options, "--catalogue", chartgen::BuiltInCharts);
    if (has("--character-test")) return CatalogueCharts(options, "--character-test", chartgen::CharacterTestCharts);
  }
  if (has("--song") && has("--form") && options.size() == (has("--out") ? 3u : 2u)) return One(options);
  return Usage();
}
