/*
 * Turns a song catalogue and a folder of descriptions into named chart texts, and writes them to
 * disk. A catalogue is first reduced to its included songs; each song's description is then read,
 * laid out once by BuildChart and printed in one or more forms. A failure at any step ends the
 * whole run with no value, so a caller never gets a partial set.
 */
#include "ChartSet.h"

#include "SectionWriter.h"
#include "engine/assets/Json.h"
#include "engine/store/AtomicFile.h"

namespace chartgen {
namespace {

constexpr const char* kTutorial = "tutorial";

// An included song; fileId is already resolved, so it equals id when the catalogue gives none.
struct CatalogueSong {
  std::string id;
  std::string fileId;
};

std::optional<std::vector<CatalogueSong>> BuiltInSongs(std::string_view catalogue, std::string* error) {
  engine::JsonResult parsed = engine::ParseJson(catalogue);
  if (!parsed) {
    if (error) *error = "catalogue: " + parsed.error;
    return std::nullopt;
  }
  // A root that is not an object, or one without the key, yields null here, so the one array check
  // below covers both cases.
  const nlohmann::json& list = parsed.value.is_object() ? parsed.value.value("listSong", nlohmann::json()) : nullptr;
  if (!list.is_array()) {
    if (error) *error = "catalogue: no \"listSong\" array";
    return std::nullopt;
  }
  std::vector<CatalogueSong> songs;
  // value() falls back to its default only when the key is absent; a key holding the wrong type,
  // such as a string for "isIncludeInBuild", throws and ends up in the catch below.
  try {
    for (const nlohmann::json& entry : list) {
      // Entries without the flag count as not included and are skipped without an error.
      if (!entry.is_object() || !entry.value("isIncludeInBuild", false)) continue;
      const std::string id = entry.value("id", "");
      const std::string fileId = entry.value("fileId", "");
      songs.push_back({id, fileId.empty() ? id : fileId});
    }
  } catch (const std::exception& e) {
    if (error) *error = "catalogue: " + engine::DescribeJsonError(e);
    return std::nullopt;
  }
  return songs;
}

}  // namespace

// Matching is exact and case-sensitive; an unknown name gives no value and leaves the message to
// the caller.
std::optional<ChartForm> ParseChartForm(std::string_view name) {
  if (name == "compact-short") return ChartForm::CompactAbbreviated;
  if (name == "compact-full") return ChartForm::CompactFull;
  if (name == "compact-mixed") return ChartForm::CompactMixed;
  if (name == "section") return ChartForm::Section;
  return std::nullopt;
}

std::string WriteChart(const Chart& chart, ChartForm form) {
  switch (form) {
    case ChartForm::CompactAbbreviated: return WriteCompact(chart, KeyStyle::Abbreviated);
    case ChartForm::CompactFull: return WriteCompact(chart, KeyStyle::Full);
    case ChartForm::CompactMixed: return WriteCompact(chart, KeyStyle::Mixed);
    case ChartForm::Section: return WriteSection(chart);
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return {};
}

std::filesystem::path DescriptionFile(const std::filesystem::path& songs, const std::string& fileId) {
  return songs / (fileId + ".json");
}

// Reading and layout each report through the same error, so the reason comes from whichever step
// failed.
std::optional<std::string> ChartText(const std::filesystem::path& description, ChartForm form, std::string* error) {
  auto song = ReadSongDescription(description, error);
  if (!song) return std::nullopt;
  auto chart = BuildChart(*song, error);
  if (!chart) return std::nullopt;
  return WriteChart(*chart, form);
}

std::optional<std::vector<ChartFile>> BuiltInCharts(std::string_view catalogue, const std::filesystem::path& songs,
                                                    std::string* error) {
  auto built = BuiltInSongs(catalogue, error);
  if (!built) return std::nullopt;
  std::vector<ChartFile> charts;
  for (const CatalogueSong& song : *built) {
    // The tutorial is recognised by its id, and its fileId is then ignored for both the
    // description and the chart name.
    const bool tutorial = song.id == kTutorial;
    auto description = ReadSongDescription(DescriptionFile(songs, tutorial ? kTutorial : song.fileId), error);
    if (!description) return std::nullopt;
    auto chart = BuildChart(*description, error);
    if (!chart) return std::nullopt;
    if (tutorial) {
      charts.push_back({kTutorial, ChartForm::CompactAbbreviated, WriteChart(*chart, ChartForm::CompactAbbreviated)});
      continue;
    }
    // All three difficulties print the same laid-out chart, so they hold the same notes and differ
    // in name and form. For fileId "song3" the names are "song3-easy", "song3" and "song3-hard".
    for (auto [suffix, form] : {std::pair{"-easy", ChartForm::CompactAbbreviated}, std::pair{"", ChartForm::Section},
                                std::pair{"-hard", ChartForm::CompactFull}})
      charts.push_back({song.fileId + suffix, form, WriteChart(*chart, form)});
  }
  return charts;
}

std::optional<std::vector<ChartFile>> CharacterTestCharts(std::string_view catalogue,
                                                          const std::filesystem::path& songs, std::string* error) {
  auto built = BuiltInSongs(catalogue, error);
  if (!built) return std::nullopt;
  std::vector<ChartFile> charts;
  // The tutorial id gets no special case here, so each included song yields three charts. The
  // middle one is compact rather than section format, because the pitches must survive.
  for (const CatalogueSong& song : *built) {
    auto description = ReadSongDescription(DescriptionFile(songs, song.fileId), error);
    if (!description) return std::nullopt;
    auto chart = BuildChart(*description, error);
    if (!chart) return std::nullopt;
    for (auto [suffix, form] : {std::pair{"-easy", ChartForm::CompactAbbreviated}, std::pair{"", ChartForm::CompactMixed},
                                std::pair{"-hard", ChartForm::CompactFull}})
      charts.push_back({song.fileId + suffix, form, WriteChart(*chart, form)});
  }
  return charts;
}

bool WriteChartFiles(const std::vector<ChartFile>& charts, const std::filesystem::path& folder, std::string* error) {
  // Stops at the first failed write; files written before it stay in the folder, as only each
  // single file is atomic.
  for (const ChartFile& chart : charts)
    if (!engine::WriteTextAtomic(folder / (chart.name + ".json"), chart.text, error)) return false;
  return true;
}

}  // namespace chartgen
