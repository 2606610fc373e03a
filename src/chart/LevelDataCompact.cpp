// LevelData::LoadV1: the compact chart format. A root object with the
// header values and "track_1", a list of segments; each segment's "notes"
// is a list of groups, each group a list of note objects. Groups and
// segments only order the file: every note becomes one chart note.
#include <array>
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

// A note's keys, found in one walk over the note (see ChartReader::FindAll).
namespace note_field {
enum : size_t { kId, kMustHit, kTag, kLength, kStart, kTempo, kPitch, kCount };
}
constexpr std::array<ChartKey, note_field::kCount> kNoteKeys{
    keys::kNoteId, keys::kMustHitSection, keys::kNoteTag, keys::kLength, keys::kStartTime, keys::kBpm, keys::kMidi};

std::shared_ptr<BoxBaseData> ReadNote(const Json& note, ChartReader& reader) {
  namespace f = note_field;
  std::array<const Json*, f::kCount> value;
  ChartReader::FindAll(note, kNoteKeys, value);
  auto box = std::make_shared<BoxBaseData>();
  box->note_id = reader.IntValue(value[f::kId], keys::kNoteId.name);
  box->mustHitSection = reader.BoolValue(value[f::kMustHit], keys::kMustHitSection.name);
  box->note_tag = reader.TagValue(value[f::kTag], keys::kNoteTag.name);
  box->length = reader.FloatValue(value[f::kLength], keys::kLength.name);
  box->start_time = reader.FloatValue(value[f::kStart], keys::kStartTime.name);
  box->bpm = reader.IntValue(value[f::kTempo], keys::kBpm.name, -1);
  box->midi = reader.IntValue(value[f::kPitch], keys::kMidi.name);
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
