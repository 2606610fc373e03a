// SkipstoneLevelData: the list steps, the side swap and the section reader
// (the compact reader is SkipstoneLevelDataCompact.cpp).
#include "modes/skipstone/SkipstoneLevelData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/ChartReader.h"
#include "chart/SectionChartReader.h"
#include "modes/skipstone/SkipstoneLevelConfig.h"

namespace Skipstone {

namespace {

// Shortest hold that is cut. Since the limit is two whole steps, a cut gives at least two pieces,
// so the first piece and the hold's end are different notes.
constexpr float kTwoSteps = 2 * SkipstoneLevelConfig::holdStep;

// Strictly earlier, so notes at the same time compare as equal and the stable sorts keep their
// order.
bool EarlierTime(const std::shared_ptr<TileNote>& a, const std::shared_ptr<TileNote>& b) { return a->time < b->time; }

// How many pieces a note is cut into, in single precision as the cut
// counts them; huge for a huge hold (never converted to an integer here).
float PiecesOf(const TileNote& note) {
  return note.length >= kTwoSteps ? std::floor(note.length / SkipstoneLevelConfig::holdStep) : 1.0f;
}

}  // namespace

// Works in two passes: the first only counts the pieces, so a chart over the limit is refused
// before anything is allocated or moved. The sum is a double, and the conversions to integers
// below it run only once it is known to be within kMaxTileNotes.
void SkipstoneLevelData::SplitLongNotes(ChartReader& reader) {
  double total = 0;
  for (const auto& note : listNotesData) total += PiecesOf(*note);
  if (!(total <= static_cast<double>(kMaxTileNotes))) {
    reader.Fail(std::string(kTooManyNotes));
    return;
  }
  TileList split;
  split.reserve(static_cast<size_t>(total));
  for (auto& note : listNotesData) {
    if (note->length < kTwoSteps) {
      note->index = static_cast<int>(split.size());
      split.push_back(std::move(note));
      continue;
    }
    const int pieces = static_cast<int>(PiecesOf(*note));
    for (int i = 0; i < pieces; ++i) {
      // A piece takes its index from the size of the new list before it is added, which keeps the
      // numbering unbroken. A hold at 1.0 of length 0.7 gives floor(3.5) = 3 pieces, at 1.0, 1.2
      // and 1.4, each with length 0.7.
      auto piece = std::make_shared<TileNote>(static_cast<int>(split.size()),
                                              note->time + SkipstoneLevelConfig::holdStep * static_cast<float>(i),
                                              note->noteId, note->mustHit, note->length, note->tag);
      piece->isHoldPart = i != 0;
      piece->isHoldEnd = i == pieces - 1;
      split.push_back(std::move(piece));
    }
  }
  listNotesData = std::move(split);
}

// The links are weak: neighbours that owned each other would form a cycle and never be freed. The
// two ends of the list get empty links.
void SkipstoneLevelData::LinkNotes() {
  for (size_t i = 0; i < listNotesData.size(); ++i) {
    TileNote& note = *listNotesData[i];
    note.prev = i > 0 ? listNotesData[i - 1] : std::weak_ptr<TileNote>();
    note.next = i + 1 < listNotesData.size() ? listNotesData[i + 1] : std::weak_ptr<TileNote>();
  }
}

void SkipstoneLevelData::SortNotes() { std::stable_sort(listNotesData.begin(), listNotesData.end(), EarlierTime); }

void SkipstoneLevelData::SwapData() {
  for (const auto& note : listNotesData) note->mustHit = !note->mustHit;
}

void SkipstoneLevelData::ClearChart() {
  LevelData::ClearChart();
  listNotesData.clear();
}

// Linking comes before sorting, so links and indices follow the chart's numbering, not the final
// list. With hold pieces at 1.0, 1.2 and 1.4 and then a note at 1.1, the links run through the
// three pieces to the note, while the sorted list has indices 0, 3, 1, 2.
void SkipstoneLevelData::FinishTiles(ChartReader& reader, TileList read) {
  if (reader.ok()) {
    listNotesData.insert(listNotesData.end(), std::make_move_iterator(read.begin()),
                         std::make_move_iterator(read.end()));
    SplitLongNotes(reader);
  }
  // Covers a failed read as well as a cut refused by SplitLongNotes.
  if (!reader.ok()) {
    FinishRead(reader);
    return;
  }
  LinkNotes();
  SortNotes();
  FinishRead(reader);
}

std::shared_ptr<LevelSong> SkipstoneLevelData::LoadV2(std::string_view text) {
  ChartReader reader;
  SectionChartReader::Chart chart;
  TileList read;
  try {
    SectionChartReader::Read(text, reader, chart);
    if (reader.ok()) {
      for (const auto& row : chart.notes) {
        if (row->note_id < 0) continue;
        read.push_back(std::make_shared<TileNote>(static_cast<int>(read.size()), row->start_time, row->note_id,
                                                  row->mustHitSection, row->length, row->note_tag.value_or("")));
      }
    }
  } catch (const std::exception& e) {
    reader.Fail(e.what());
  }
  if (reader.ok()) {
    // The chart's order is its notes by time: the numbering and the links
    // follow it, each hold's pieces in the hold's place.
    listNotesData.insert(listNotesData.end(), std::make_move_iterator(read.begin()),
                         std::make_move_iterator(read.end()));
    // The moved-from pointers are null but still counted; left in, FinishTiles would append them
    // and the cut would dereference them.
    read.clear();
    std::stable_sort(listNotesData.begin(), listNotesData.end(), EarlierTime);
  }
  FinishTiles(reader, std::move(read));
  if (!reader.ok()) return nullptr;
  Level& song = chart.model->song;
  if (!song.gfVersion && song.gf) song.gfVersion = song.gf;
  std::replace(song.song.begin(), song.song.end(), ' ', '-');
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
  // non-ASCII names can be.
  std::transform(song.song.begin(), song.song.end(), song.song.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  level = chart.model;
  minLength = 0;
  bpm = chart.bpm;
  offsetSpeed = chart.offsetSpeed;
  numNote = static_cast<int32_t>(boxes.size());
  return level;
}

}  // namespace Skipstone
