#pragma once
// SkipstoneLevelData: a song's chart as the Skipstone mode plays it, the
// list of tile notes `listNotesData` (both sides), built by the two chart
// readers in place of the base's note boxes (which stay empty: numNote is
// 0, no note mapping runs). It lives on the Skipstone music controller's
// object, whose inherited Init loads it through LevelData::Init.
//
// Both readers keep the notes with an id of 0 or more, cut every note of
// length at least 2 x holdStep into floor(length / holdStep) pieces (the
// whole hold's length on each), number and link them (SplitLongNotes,
// LinkNotes) and sort the list by time (SortNotes). The section reader
// first orders the chart's notes by time; the compact reader keeps the
// file's order for the numbering and the links. Both sorts are stable.
//
// Both hold the chart's values to the ranges of ChartRanges as the base
// readers do (a note whose time or length is out of range is dropped, a
// chart left without notes by them refused; the tempo, the compact note
// count and speed offset and the section speed repaired).
//
// A chart that fails is invalid ("Chart invalid: <name>: <reason>", which
// LevelData::Init logs before it tries its next source) and leaves the list
// empty: ChartReader's errors, and a chart whose holds would cut into more
// than kMaxTileNotes notes ("too many notes"), which would otherwise take
// memory without bound. A load appends to the list: one component takes
// one chart in its life.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "chart/LevelData.h"
#include "modes/skipstone/TileNote.h"

class ChartReader;

namespace Skipstone {

class SkipstoneLevelData : public LevelData {
  ENGINE_COMPONENT(SkipstoneLevelData)

 public:
  using TileList = std::vector<std::shared_ptr<TileNote>>;
  static constexpr size_t kMaxTileNotes = 100000;
  static constexpr std::string_view kTooManyNotes = "too many notes";

  TileList listNotesData;

  // The compact reader: times and lengths in seconds as stored; the tag
  // under "note_tag" or "q1"; a group may be a list or an object of notes.
  void LoadV1(std::string_view text) override;
  // The section reader: times and lengths from milliseconds; the side of
  // each note is its own section's mustHitSection. It also fills `level`
  // (gfVersion taken from gf when missing; the song name in lower case with
  // hyphens for spaces) and sets offsetSpeed; numNote stays 0.
  std::shared_ptr<LevelSong> LoadV2(std::string_view text) override;
  bool HasNotes() const override { return !listNotesData.empty(); }

  // The list steps of both readers, in this order. SplitLongNotes records
  // the "too many notes" error on `reader` (and leaves the list as it was)
  // when the cut would pass kMaxTileNotes.
  void SplitLongNotes(ChartReader& reader);
  void LinkNotes();
  // By time, stable (hides the base's sort of its note boxes).
  void SortNotes();
  // Gives every note to the other side; twice restores the list.
  void SwapData();

 protected:
  void ClearChart() override;

 private:
  // Split, link, sort, then hands the reader's outcome to FinishRead.
  void FinishTiles(ChartReader& reader, TileList read);
};

}  // namespace Skipstone
