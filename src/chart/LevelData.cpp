// LevelData: the two Init operations, the chart sources, the format choice
// and the shared ends of a read.
#include "chart/LevelData.h"

#include <algorithm>

#include "app/GameMode.h"
#include "app/LevelController.h"
#include "chart/ChartGameHooks.h"
#include "chart/ChartRanges.h"
#include "chart/ChartReader.h"
#include "engine/assets/DataResources.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "util/DebugLog.h"
#include "util/ImageDownloader.h"
#include "util/SafeFileId.h"

namespace {

// The header repeats the constant without including ChartRanges. An empty chart uses one and a
// tempo repair the other, so a change to only one of them stops the build here.
static_assert(LevelData::kBaseTempo == ChartRanges::kBaseTempo);

constexpr std::string_view kSectionMarker = "sectionNotes";
constexpr const char* kNoChart = "no chart found";

int DifficultyIndex() { return static_cast<int>(LevelController::CurrentDifficulty()); }

bool IsCharacterTest() {
  // With no play controller this is false, and the lookup uses the normal "Level/" folder.
  LevelController* play = LevelController::ins.get();
  return play && play->gameMode == GameMode::CharacterTest;
}

}  // namespace

void LevelData::Init(const std::shared_ptr<engine::TextAsset>& textAsset) {
  boxesOriginal.clear();
  level.reset();
  loadReport = {};
  const std::string name = textAsset ? textAsset->name() : std::string();
  DebugLog::Log("Load file name " + name);
  if (!textAsset) {
    // Init has emptied only boxesOriginal and level so far; this also removes the working notes
    // and header values of an earlier load.
    ClearChart();
    loadReport.error = kNoChart;
    return;
  }
  // Set before the read and left alone by LoadText, so a text that fails here still reports
  // "stage". The other Init names a source only once its chart is accepted.
  loadReport.source = "stage";
  LoadText(textAsset->text());
  if (!loadReport.ok()) {
    LogRefusal(name);
    return;
  }
  LogRepairs();
}

void LevelData::Init(const std::string& songID, const std::string& fileName, engine::Ref<ChartStage> stage) {
  (void)songID;  // the chart is found by its name alone
  boxesOriginal.clear();
  level.reset();
  mapData = stage;
  loadReport = {};
  DebugLog::Log("Load file name " + fileName);
  // Kept apart from the report because LoadText clears the report's warnings for every source it
  // tries.
  std::vector<std::string> skipped;
  try {
    LoadFromSources(fileName, skipped);
  } catch (const std::exception& e) {
    // A failed file system or resource call: the load ends here.
    engine::Log::Error(e.what());
    ClearChart();
    loadReport.source = "none";
    loadReport.error = e.what();
  }
  // Runs before the skipped lines are merged in: those sources were logged when they were passed
  // over, and would otherwise be logged twice.
  if (loadReport.ok()) LogRepairs();
  loadReport.warnings.insert(loadReport.warnings.begin(), skipped.begin(), skipped.end());
}

void LevelData::LogRepairs() const {
  for (const std::string& warning : loadReport.warnings) engine::Log::Warning(warning);
}

void LevelData::LogRefusal(const std::string& name) const {
  if (loadReport.refused) {
    engine::Log::Warning("Chart " + name + " refused: " + loadReport.error);
  } else {
    engine::Log::Error("Chart invalid: " + name + ": " + loadReport.error);
  }
}

void LevelData::LoadFromSources(const std::string& fileName, std::vector<std::string>& skipped) {
  if (ChartStage* stage = mapData.get(); stage && !stage->noteDatas.empty()) {
    const int last = static_cast<int>(stage->noteDatas.size()) - 1;
    // With three charts, difficulty index 3 is clamped to 2 and takes the last one. The list is
    // known not to be empty, so `last` is at least 0. A null entry is read as an empty text, under
    // fileName in the log.
    const auto& asset = stage->noteDatas[std::clamp(DifficultyIndex(), 0, last)];
    const std::string name = asset && !asset->name().empty() ? asset->name() : fileName;
    if (TryLoad("stage", name, asset ? asset->text() : std::string_view(), skipped)) return;
  }

  if (!SafeFileId::IsSafe(fileName)) {
    // The name comes from the downloaded catalogue: it never becomes a path.
    engine::Log::Error("Unsafe chart name " + fileName);
  } else {
    const std::string downloaded = "/" + fileName + ".json";
    // The file is read only if it exists, and this is the one source that must also hold notes.
    if (ImageDownloader::isFileExist(downloaded) &&
        TryLoad("download", fileName, ImageDownloader::loadText(downloaded), skipped, /*needsNotes=*/true))
      return;
    const std::string folder = IsCharacterTest() ? "LevelCharacterTest/" : "Level/";
    auto resource = engine::Resources::Load<engine::TextAsset>(folder + fileName);
    if (resource && TryLoad("resource", fileName, resource->text(), skipped)) return;
    engine::Log::Error("Khong tim thay Level " + fileName);
  }

  auto tutorial = engine::Resources::Load<engine::TextAsset>("Level/tutorial");
  if (tutorial && TryLoad("tutorial", "tutorial", tutorial->text(), skipped)) return;

  // Reached when no source gave a chart. The clear matters even if none of them had a text to try,
  // since notes of an earlier load would still be in `boxes`. The report gets the general reason;
  // the single ones are in `skipped`.
  ChartGameHooks::SendRunningGameHome();
  ClearChart();
  loadReport.source = "none";
  loadReport.error = kNoChart;
}

bool LevelData::TryLoad(std::string_view source, const std::string& name, std::string_view text,
                        std::vector<std::string>& skipped, bool needsNotes) {
  // Every failure below leaves the chart cleared, so the next source starts from an empty
  // boxesOriginal, to which TakeNotes appends.
  LoadText(text);
  const std::string skippedLine = "Skipped " + std::string(source) + " chart " + name + ": ";
  if (!loadReport.ok()) {
    LogRefusal(name);
    skipped.push_back(skippedLine + loadReport.error);
    return false;
  }
  if (needsNotes && !HasNotes()) {
    // The read succeeded, so nothing has cleared the chart yet, and this file's header values
    // would otherwise remain.
    ClearChart();
    engine::Log::Warning("Chart without notes: " + name);
    skipped.push_back(skippedLine + "no notes");
    return false;
  }
  loadReport.source = std::string(source);
  return true;
}

void LevelData::LoadText(std::string_view text) {
  loadReport.error.clear();
  loadReport.refused = false;
  loadReport.warnings.clear();
  try {
    // A plain search of the raw text, made before any parsing: the marker counts even inside a
    // string value.
    if (text.find(kSectionMarker) != std::string_view::npos) {
      LoadV2(text);
    } else {
      LoadV1(text);
    }
  } catch (const std::exception& e) {
    // The error is set here because an exception may skip FinishRead. `refused` was reset above,
    // so a reader that throws before setting it is logged as invalid.
    ClearChart();
    loadReport.error = e.what();
  } catch (...) {
    ClearChart();
    loadReport.error = "chart reader failed";
  }
}

void LevelData::ClearChart() {
  boxesOriginal.clear();
  boxes = NoteList();
  minLength = 0;
  numNote = 0;
  bpm = kBaseTempo;
  offsetSpeed = 0;
  level.reset();
}

bool LevelData::FinishRead(const ChartReader& reader) {
  // The outcome is copied before the check, and ClearChart does not touch loadReport, so error and
  // warnings outlive the emptied chart.
  loadReport.error = reader.error();
  loadReport.refused = reader.refused();
  loadReport.warnings = reader.warnings();
  if (reader.ok()) return true;
  ClearChart();
  return false;
}

void LevelData::SortNotes() {
  // The comparison reads through both pointers, so the list must hold no null entry. Start times
  // 2, 1, 2 become 1, 2, 2, with the two equal notes in file order.
  std::stable_sort(boxesOriginal.begin(), boxesOriginal.end(),
                   [](const auto& a, const auto& b) { return a->start_time < b->start_time; });
}

void LevelData::TakeNotes(const NoteList& notes) {
  try {
    boxesOriginal.insert(boxesOriginal.end(), notes.begin(), notes.end());
    // Sorting comes first because BuildBoxes copies this order into the working list, and
    // ProcessData then works on those copies. Sorting later would leave `boxes` in file order.
    SortNotes();
    BuildBoxes();
    ProcessData();
  } catch (const std::exception& e) {
    ClearChart();
    loadReport.error = e.what();
  }
}

void LevelData::RemapReferences(const engine::CloneMap& map) { map.Remap(mapData); }
