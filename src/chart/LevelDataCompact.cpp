// LevelData::LoadV1: the compact chart format. A root object with the
// header values and "track_1", a list of segments; each segment's "notes"
// is a list of groups, each group a list of note objects. Groups and
// segments only order the file: every note becomes one chart note.
#include <string>

#include "chart/ChartReader.h"
#include "chart/CompactChartKeys.h"
#include "chart/LevelData.h"

namespace {

using Json = nlohmann::json;
namespace keys = compact_keys;

struct CompactChart {
  int32_t minLength = 0;
  int32_t numNote = 0;
  int32_t bpm = 0;
  float offsetSpeed = 0;
  LevelData::NoteList notes;
};

std::shared_ptr<BoxBaseData> ReadNote(const Json& note, ChartReader& reader) {
  auto box = std::make_shared<BoxBaseData>();
  box->note_id = reader.Int(note, keys::kNoteId);
  box->mustHitSection = reader.Bool(note, keys::kMustHitSection);
  box->note_tag = reader.Tag(note, keys::kNoteTag);
  box->length = reader.Float(note, keys::kLength);
  box->start_time = reader.Float(note, keys::kStartTime);
  box->bpm = reader.Int(note, keys::kBpm, -1);
  box->midi = reader.Int(note, keys::kMidi);
  return box;
}

// Fills `chart`; stops at the first error, which `reader` keeps.
void ReadCompactChart(std::string_view text, ChartReader& reader, CompactChart& chart) {
  Json root;
  if (!reader.ParseChartObject(text, root)) return;
  chart.minLength = reader.Int(root, keys::kMinLength);
  chart.numNote = reader.Int(root, keys::kNumNote);
  chart.bpm = reader.Int(root, keys::kBpm);
  chart.offsetSpeed = reader.Float(root, keys::kSpeedOffset);
  const Json* track = reader.Array(root, keys::kTrack);
  if (!track) return;
  for (const Json& segment : *track) {
    if (!reader.RequireObject(segment, "segment")) return;
    const Json* groups = reader.Array(segment, keys::kNotes);
    if (!groups) {
      if (!reader.ok()) return;
      continue;
    }
    for (const Json& group : *groups) {
      if (!reader.RequireArray(group, "note group")) return;
      for (const Json& note : group) {
        if (!reader.RequireObject(note, "note")) return;
        auto box = ReadNote(note, reader);
        if (!reader.ok()) return;
        chart.notes.push_back(std::move(box));
      }
    }
  }
}

}  // namespace

void LevelData::LoadV1(std::string_view text) {
  ChartReader reader;
  CompactChart chart;
  try {
    ReadCompactChart(text, reader, chart);
    if (reader.ok()) {
      chart.bpm = CheckedBaseTempo(chart.bpm, reader);
      if (static_cast<size_t>(chart.numNote) != chart.notes.size())
        reader.Warn("Chart num_note " + std::to_string(chart.numNote) + " differs from the " +
                    std::to_string(chart.notes.size()) + " notes present");
    }
  } catch (const std::exception& e) {
    reader.Fail(e.what());
  }
  if (!FinishRead(reader)) return;
  try {
    minLength = chart.minLength;
    numNote = chart.numNote;
    bpm = chart.bpm;
    offsetSpeed = chart.offsetSpeed;
    boxesOriginal.insert(boxesOriginal.end(), chart.notes.begin(), chart.notes.end());
    SortNotes();
    BuildBoxes();
    ProcessData();
  } catch (const std::exception& e) {
    ClearChart();
    loadReport.error = e.what();
  }
}
