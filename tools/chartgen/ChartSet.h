#pragma once
// ChartSet: which charts the tool makes from the song descriptions.
//
// Built-in charts: for every song of the catalogue that is included in the
// build, the text resources under "Level/":
//   the tutorial song   "tutorial"            compact, abbreviated keys
//   every other song    file id + "-easy"     compact, abbreviated keys
//                       file id               section format
//                       file id + "-hard"     compact, full keys
// each made from songs/<file id>.json ("tutorial.json" for the tutorial).
// Delivered songs get one section-format chart each, which the bundle
// builder puts into their stage templates.
//
// Character-test charts: for every built-in song of the character-test
// catalogue, the text resources under "LevelCharacterTest/", file id +
// "-easy" (abbreviated keys), file id (mixed keys) and file id + "-hard"
// (full keys), all compact: the character sings each note at the pitch its
// "midi" gives, which only the compact format carries.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Chart.h"
#include "CompactWriter.h"

namespace chartgen {

enum class ChartForm { CompactAbbreviated, CompactFull, CompactMixed, Section };

// "compact-short", "compact-full", "compact-mixed", "section".
std::optional<ChartForm> ParseChartForm(std::string_view name);
std::string WriteChart(const Chart& chart, ChartForm form);

struct ChartFile {
  std::string name;  // the resource name under its folder, without extension
  ChartForm form;
  std::string text;
};

// The song descriptions' file for a file id.
std::filesystem::path DescriptionFile(const std::filesystem::path& songs, const std::string& fileId);
// The chart of one description in one form.
std::optional<std::string> ChartText(const std::filesystem::path& description, ChartForm form, std::string* error);
// Every built-in chart of a catalogue (the text of its JSON), in catalogue order.
std::optional<std::vector<ChartFile>> BuiltInCharts(std::string_view catalogue, const std::filesystem::path& songs,
                                                    std::string* error);
// Every character-test chart of a character-test catalogue, in catalogue order.
std::optional<std::vector<ChartFile>> CharacterTestCharts(std::string_view catalogue,
                                                          const std::filesystem::path& songs, std::string* error);
// Writes each chart as <folder>/<name>.json.
bool WriteChartFiles(const std::vector<ChartFile>& charts, const std::filesystem::path& folder, std::string* error);

}  // namespace chartgen
