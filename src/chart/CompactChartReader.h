#pragma once
// CompactChartReader: the walk of a compact-format chart, shared by the
// chart components that keep its notes in their own shape. A root object
// with the header values and "track_1", a list of segments; each segment's
// "notes" is a list of groups, each group the note objects of one moment.
// Groups and segments only order the file.
//
// Both steps follow ChartReader's rules (keys by full name or abbreviation,
// CompactChartKeys.h) and stop at the first error, which the reader keeps:
// a root that is no object, a segment that is no object, "notes" that is no
// list, a note that is no object. A group must be a list (Groups::Lists);
// with Groups::ListsOrObjects an object group's members are its notes, in
// text order, and a plain value (a number, a text) holds none.
//
// The header's bounded values (ChartRanges) are repaired as they are read:
// the tempo and the speed offset by ReadHeader, the note count by
// FinishNotes once the notes are counted, which also refuses a chart whose
// notes were all dropped. A note's own values go through ChartRanges too
// (each reader reads its notes).
#include <cstdint>
#include <string_view>

#include "chart/ChartReader.h"
#include "chart/CompactChartKeys.h"

class CompactChartReader {
 public:
  CompactChartReader() = delete;

  using Json = nlohmann::json;
  enum class Groups { Lists, ListsOrObjects };

  struct Header {
    int32_t minLength = 0;
    int32_t numNote = 0;
    int32_t bpm = 0;
    float offsetSpeed = 0;
  };

  // Parses the text into `root` and reads the header (but the note
  // count); false on an error.
  static bool ReadHeader(std::string_view text, ChartReader& reader, Json& root, Header& header);
  // After the walk that kept `kept` notes: the note count, and the refusal
  // of a chart left without notes by its dropped ones.
  static void FinishNotes(const Json& root, size_t kept, ChartReader& reader, Header& header);

  // Calls visit(note) for every note object under the root's "track_1", in
  // file order, until the walk or `visit` records an error.
  template <class Visit>
  static void ForEachNote(const Json& root, ChartReader& reader, Groups groups, Visit&& visit) {
    const Json* track = reader.Array(root, compact_keys::kTrack);
    if (!track) return;
    for (const Json& segment : *track) {
      if (!reader.RequireObject(segment, "segment")) return;
      const Json* list = reader.Array(segment, compact_keys::kNotes);
      if (!list) {
        if (!reader.ok()) return;
        continue;
      }
      for (const Json& group : *list) {
        if (groups == Groups::ListsOrObjects && !group.is_array() && !group.is_object()) continue;
        if (groups == Groups::Lists && !reader.RequireArray(group, "note group")) return;
        for (const Json& note : group) {
          if (!reader.RequireObject(note, "note")) return;
          visit(note);
          if (!reader.ok()) return;
        }
      }
    }
  }
};
