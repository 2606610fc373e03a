// LevelData::LoadV1: the compact chart format (CompactChartReader), every
// note one chart note.
#include <array>
#include <string>

#include "chart/ChartRanges.h"
#include "chart/ChartReader.h"
#include "chart/CompactChartReader.h"
#include "chart/LevelData.h"

namespace {

using Json = nlohmann::json;
namespace keys = compact_keys;

// A note's keys, found in one walk over the note (see ChartReader::FindAll).
namespace note_field {
// Positions shared by kNoteKeys and the found values in ReadNote. kCount gives the size of both
// arrays, so it has to stay last.
enum : size_t { kId, kMustHit, kTag, kLength, kStart, kTempo, kPitch, kCount };
}
// In the order of note_field: the values are read back by position, so a key out of place would,
// for instance, hand the length to the start time.
constexpr std::array<ChartKey, note_field::kCount> kNoteKeys{
    keys::kNoteId, keys::kMustHitSection, keys::kNoteTag, keys::kLength, keys::kStartTime, keys::kBpm, keys::kMidi};

// The note, or none when a value out of range drops it (or on an error).
std::shared_ptr<BoxBaseData> ReadNote(const Json& note, int32_t baseTempo, ChartReader& reader) {
  namespace f = note_field;
  std::array<const Json*, f::kCount> value;
  ChartReader::FindAll(note, kNoteKeys, value);
  auto box = std::make_shared<BoxBaseData>();
  box->note_id = reader.IntValue(value[f::kId], keys::kNoteId.name);
  box->mustHitSection = reader.BoolValue(value[f::kMustHit], keys::kMustHitSection.name);
  box->note_tag = reader.TagValue(value[f::kTag], keys::kNoteTag.name);
  const auto times = ChartRanges::NoteTimes(value[f::kStart], value[f::kLength], reader, keys::kStartTime.name,
                                            keys::kLength.name);
  if (!times) return nullptr;
  box->length = times->length;
  box->start_time = times->start;
  box->bpm = ChartRanges::TempoChange(value[f::kTempo], keys::kBpm.name, -1, baseTempo, reader);
  box->midi = ChartRanges::Midi(value[f::kPitch], reader);
  return box;
}

}  // namespace

void LevelData::LoadV1(std::string_view text) {
  ChartReader reader;
  CompactChartReader::Header header;
  NoteList notes;
  try {
    Json root;
    if (CompactChartReader::ReadHeader(text, reader, root, header)) {
      CompactChartReader::ForEachNote(root, reader, CompactChartReader::Groups::Lists, [&](const Json& note) {
        auto box = ReadNote(note, header.bpm, reader);
        // ReadNote returns a box without asking reader.ok(), so a non-null box alone does not mean
        // that every value was read.
        if (box && reader.ok()) notes.push_back(std::move(box));
      });
      CompactChartReader::FinishNotes(root, notes.size(), reader, header);
    }
    // A wrong count only warns, and the header's number is still the one stored: with 120 in the
    // header and 118 notes kept, numNote becomes 120. Notes dropped for their range count as
    // missing here too.
    if (reader.ok() && static_cast<size_t>(header.numNote) != notes.size())
      reader.Warn("Chart num_note " + std::to_string(header.numNote) + " differs from the " +
                  std::to_string(notes.size()) + " notes present");
  } catch (const std::exception& e) {
    // An exception becomes an ordinary reader error, so FinishRead below is the one place that
    // decides.
    reader.Fail(e.what());
  }
  // Up to here the chart went into locals only; the members are set once FinishRead has accepted
  // it.
  if (!FinishRead(reader)) return;
  minLength = header.minLength;
  numNote = header.numNote;
  bpm = header.bpm;
  offsetSpeed = header.offsetSpeed;
  TakeNotes(notes);
}
