#pragma once
// LevelData: the chart of one song as the game plays it, a component on
// the music controller's object (one for the main chart, a second one for
// the stage's voice chart).
//
// Loading (synchronous; complete when Init returns; no exception leaves
// Init, LoadV1 or LoadV2):
//  - Init(textAsset): reads the given text (the stage's voice chart).
//  - Init(songID, fileName, mapData): finds the song's chart. The first
//    source whose text is a chart wins: the stage's built-in charts
//    (noteDatas, at the play state's difficulty clamped to the list), the
//    data-folder file "/" + fileName + ".json", the resource "Level/" +
//    fileName ("LevelCharacterTest/" + fileName in the character-test
//    mode), the resource "Level/tutorial"; with none, the running game is
//    sent home and the chart stays empty. A text that is found but is no
//    chart is passed over like a missing one, so a broken download never
//    plays as a song without notes. A downloaded file that reads but holds
//    no notes (an empty object, a header alone, a section chart with an
//    empty note list) is passed over too, with one warning: it comes from
//    outside and a song without notes cannot be played. The built-in
//    sources (stage charts, resources, the tutorial) are the game's own
//    content and load as written, notes or none. fileName is used in a
//    path only when it is a safe file id; any other name goes straight to
//    the tutorial.
//  - Format: a text containing "sectionNotes" anywhere goes to LoadV2 (the
//    section format), any other to LoadV1 (the compact format). Both end
//    by sorting the notes by start time (equal times keep file order),
//    BuildBoxes and ProcessData.
//  - A text that is no chart gives the empty chart (no notes, header
//    values 0 but the base tempo kBaseTempo, level none, no tempo interval
//    added), the reason in
//    loadReport.error and the error log line "Chart invalid: " + name +
//    ": " + reason. A chart refused for its values (every note out of
//    range, ChartRanges) is passed over the same way, with the warning line
//    "Chart " + name + " refused: " + reason instead.
//  - The values a reader repaired (ChartRanges) are in loadReport.warnings,
//    and Init logs each of them once, as a warning line, when the chart it
//    keeps has them: Init is how a chart is loaded for play.
//
// A load empties boxesOriginal and level but keeps listBPMChanged (a
// second load appends its intervals), lastNoteIndex and the pitch sums.
//
// Modes that keep their chart in another shape derive from LevelData and
// replace LoadV1 and LoadV2 (virtual, in this slot order: LoadV1,
// ProcessData, LoadV2); they read with ChartReader (and the shared walks of
// CompactChartReader and SectionChartReader) and hand its outcome to
// FinishRead so that Init sees their errors. Such a mode also answers
// HasNotes from its own list and empties that list in ClearChart, so that
// Init passes over a download without notes and a chart that fails leaves
// nothing behind.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chart/BPMInfo.h"
#include "chart/BoxBaseData.h"
#include "chart/ChartLoadReport.h"
#include "chart/ChartStage.h"
#include "chart/LevelSong.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ChartReader;

class LevelData : public engine::Component {
  ENGINE_COMPONENT(LevelData)

 public:
  using NoteList = std::vector<std::shared_ptr<BoxBaseData>>;
  // The base tempo of a chart that has none: a fresh component, an empty
  // chart, and the repair of a tempo out of range (ChartRanges::kBaseTempo).
  // The beat clock divides by the tempo, so it is never 0.
  static constexpr int32_t kBaseTempo = 100;

  // The working list that play walks and marks: one copy of each parsed
  // note, in the same order; a new list on every BuildBoxes.
  NoteList boxes;
  // The notes as parsed, sorted by start_time; emptied by each Init.
  NoteList boxesOriginal;
  // Added to the base scroll speed before the song's speed factor.
  float offsetSpeed = 0;
  // Length a note box takes in place of a note length of 0.
  int32_t minLength = 0;
  // Notes of the chart: the compact header's value, or the rows counted.
  int32_t numNote = 0;
  // Base tempo in beats per minute; always 1 or more.
  int32_t bpm = kBaseTempo;
  // Never set by a loader; other modes compare note times with startTime.
  float startTime = 0;
  float endTime = 0;
  // Average key of the player's and of the opponent's notes (integer
  // division); sums while counting. The sound fonts shift whole octaves
  // towards averageBfMidi.
  int32_t averageBfMidi = 0;
  int32_t averageOpMidi = 0;
  // The section chart's model; none for a compact chart.
  std::shared_ptr<LevelSong> level;
  // The stage the chart was loaded for; none after Init with a text asset
  // on a fresh component.
  engine::Ref<ChartStage> mapData;
  // Cursor of GetNextNote: index in boxes of the note returned last.
  int32_t lastNoteIndex = -1;
  // Tempo intervals in chart order; only ever appended to.
  std::vector<BPMInfo> listBPMChanged;
  int32_t numBfMidi = 0;
  int32_t numOpMidi = 0;
  // What the last load did: source, error, warnings.
  ChartLoadReport loadReport;

  // Loads the chart of a text asset the caller holds; mapData untouched.
  // A null asset gives the empty chart with source "none".
  void Init(const std::shared_ptr<engine::TextAsset>& textAsset);
  // Loads a song's main chart; songID takes no part in the lookup, mapData
  // may be none.
  void Init(const std::string& songID, const std::string& fileName, engine::Ref<ChartStage> stage);

  // The compact reader.
  virtual void LoadV1(std::string_view text);
  // Applies the stage's note mapping to the working notes not yet handed
  // out, each looked up by its parsed identity. Also run again during play
  // when the runtime mapping changes.
  virtual void ProcessData();
  // The section reader; returns the model it also stores in `level` (none
  // for a text that is no chart).
  virtual std::shared_ptr<LevelSong> LoadV2(std::string_view text);
  // Whether the loaded chart has notes to play (boxesOriginal here).
  virtual bool HasNotes() const { return !boxesOriginal.empty(); }

  // Seconds per beat of the base tempo; finite and positive.
  float TimePerBeat() const;
  // The notes of boxes that became due by `time` since the previous call
  // (not generated, start_time <= time), in list order; a new list. The
  // cursor only moves forward.
  NoteList GetNextNote(float time);
  // Rewrites the working notes' ids from their keys (midi remainder 4, the
  // sign of midi's) and adds every note to its side's pitch average.
  void CaculateMidi();
  // Called on the voice chart: marks which side sings each voice note from
  // the main chart's notes around it (within the stage's voiceBpmBefore and
  // voiceBpmAfter beats; no window without a stage), then gives every
  // unmarked note its predecessor's marks (the player's for the first) and
  // averages each side's pitch. Reads the play state's isSwapCharacter.
  void PrepareVoiceData(LevelData& levelData, engine::Ref<ChartStage> stage);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The empty chart of a text that is no chart: no notes, header values 0
  // but the tempo kBaseTempo, level none.
  virtual void ClearChart();
  // Ends a read: the reader's error and warnings become the load report's,
  // and an error leaves the empty chart. True when the chart is good.
  bool FinishRead(const ChartReader& reader);
  // Sorts boxesOriginal by start time, keeping file order for equal times.
  void SortNotes();
  // The end of both formats' loads: appends the notes to boxesOriginal,
  // sorts them, BuildBoxes and ProcessData. An exception on the way leaves
  // the empty chart, its message the load's error.
  void TakeNotes(const NoteList& notes);

 private:
  void BuildBoxes();
  void ConvertNoteSide(BoxBaseData& note);
  // Sums (which started from the fields) become the averages: divided by
  // the side's count when it is 1 or more, held within int32.
  void StorePitchAverages(int64_t bfSum, int64_t opSum);
  // Hands the text to LoadV2 or LoadV1; exceptions of either become the
  // load's error.
  void LoadText(std::string_view text);
  // One source of Init: loads its text; false (logged, passed over) when
  // it is no chart, or when `needsNotes` and it has none.
  bool TryLoad(std::string_view source, const std::string& name, std::string_view text,
               std::vector<std::string>& skipped, bool needsNotes = false);
  void LoadFromSources(const std::string& fileName, std::vector<std::string>& skipped);
  // The log lines of a load: each repair of the chart kept, and the line of
  // a chart passed over (a refusal's warning, or the invalid chart's error).
  void LogRepairs() const;
  void LogRefusal(const std::string& name) const;
};
