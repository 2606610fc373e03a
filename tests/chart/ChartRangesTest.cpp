// The bounded values of both chart formats, each in and just out of its
// range: the value read, or the repair with its one warning, or the note
// dropped; repeated repairs of a note field share one line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "chart/LevelData.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using chart_test::NewChart;
using Warnings = std::vector<std::string>;

// A compact chart of a note at 1 s and, when given, a second note.
std::string Compact(const std::string& header, const std::string& note = "") {
  // The track's notes form a list of lists, and this first inner list holds the note at 1 s that
  // every compact case has. It is in range and sets no other field, so a change to it in the
  // summary would show that a repair reached the wrong note.
  std::string notes = R"([{"start_time": 1}])";
  // The text goes unchanged into one more inner list, so it may hold several note objects
  // separated by commas. The case of two notes sharing a warning line relies on this, and both of
  // its notes land in the same list.
  if (!note.empty()) notes += ", [" + note + "]";
  // A comma follows the header, so it needs at least one field: an empty one would break the JSON.
  return "{" + header + R"(, "track_1": [{"notes": [)" + notes + "]}]}";
}

// A section chart: a player's section of `rows` after one starting a tempo.
std::string Section(const std::string& header, const std::string& rows = "[1000, 0, 0]",
                    const std::string& sectionTempo = "150") {
  // The first section has no rows and only sets the tempo, so a note showing bpm 150 proves that
  // the change was carried over to the next section. A row gives the time in ms, the midi value
  // and the length in ms: [500, 1, 0] becomes a note at 0.5 s with midi 1 and length 0. The header
  // must not be empty here either, because a comma follows it.
  return R"({"song": {)" + header + R"(, "notes": [{"changeBPM": true, "bpm": )" + sectionTempo +
         R"(}, {"mustHitSection": true, "sectionNotes": [)" + rows + "]}]}}";
}

// The header values and every note as read.
std::string Summary(const LevelData& chart) {
  // Floating-point values print in the stream's default format of six significant digits, so
  // 618.75 appears in full, while a difference beyond the sixth digit would not show.
  std::ostringstream out;
  out << "num_note " << chart.numNote << ", tempo " << chart.bpm << ", offset " << chart.offsetSpeed << ":";
  // Notes are printed in the order the chart holds them, so the text checks the sorting too: a
  // second note at 0 s is expected before the one at 1 s, although it was written after it. A note
  // without a tempo change shows bpm -1.
  for (const auto& n : chart.boxesOriginal)
    out << " [" << n->start_time << " len " << n->length << " bpm " << n->bpm << " midi " << n->midi << "]";
  return out.str();
}

struct Case {
  const char* name;
  // True sends the text to LoadV2 and false to LoadV1, so it must agree with the builder of the
  // text: Section for true, Compact for false.
  bool section;
  std::string text;
  std::string expected;  // Summary()
  // The complete list in order. An empty one demands that the value was taken without a warning.
  Warnings warnings;
};

// Where a limit has a pair of cases, one holds the last value allowed and the other a value just
// past it, so a limit moved either way fails one of them. The far values check that huge input is
// handled like input just out of range.
TEST(ChartRanges, EachBoundedValueInAndJustOutOfRange) {
  // One engine serves all cases and the loop never clears its log, so a chart warning logged in
  // one case would also fail the log check of the cases after it.
  engine::testing::HeadlessEngine app;
  // 120 differs from the fallback tempo of 100 and from the section tempo of 150, so the summary
  // tells which one was used. A note's tempo change of 1001, for example, must give way to this
  // 120 and not to 100.
  const std::string tempo = R"("bpm": 120)";
  // The count matches the two notes of the chart, so cases that keep both expect no warning about
  // it. When the second note is dropped, the 2 stays in the summary because it is in range, and
  // the warning in `differs` follows the one for the drop.
  const std::string two = tempo + R"(, "num_note": 2)";
  // With the right count for a single note, only the warning under test can appear.
  const std::string one = tempo + R"(, "num_note": 1)";
  const std::string kept = "[1 len 0 bpm -1 midi 0]";
  const std::string differs = "Chart num_note 2 differs from the 1 notes present";
  // A tempo of 1.9 truncates to 1 and passes, while 0.9 becomes 0 and is reported as 0. A start of
  // 3000 and a length of 600.5 are each in range, but their sum of 3600.5 is not. The offsets
  // expected of section charts fit (speed - 1) * 6.25: speed 100 gives 618.75, 0.2 gives -5 and a
  // repaired speed of 1 gives 0. Repairs of one field share a line even when their results differ:
  // midi -5 becomes 0 and 200 becomes 127, yet only -5 is quoted.
  const Case cases[] = {
      // "num_note": 0 to 1,000,000, else the notes held.
      {"num_note at its top", false, Compact(tempo + R"(, "num_note": 1000000)"), "num_note 1000000, tempo 120, offset 0: " + kept,
       {"Chart num_note 1000000 differs from the 1 notes present"}},
      {"num_note above", false, Compact(tempo + R"(, "num_note": 1000001)"), "num_note 1, tempo 120, offset 0: " + kept,
       {"Chart num_note 1000001 replaced by 1"}},
      {"num_note below", false, Compact(tempo + R"(, "e1": -1)"), "num_note 1, tempo 120, offset 0: " + kept,
       {"Chart num_note -1 replaced by 1"}},
      {"num_note at int32's top", false, Compact(tempo + R"(, "num_note": 2147483647)"),
       "num_note 1, tempo 120, offset 0: " + kept, {"Chart num_note 2147483647 replaced by 1"}},
      // "speed_offset": -100 to 100, else 0.
      {"speed_offset at its top", false, Compact(one + R"(, "speed_offset": 100)"), "num_note 1, tempo 120, offset 100: " + kept, {}},
      {"speed_offset above", false, Compact(one + R"(, "speed_offset": 100.5)"), "num_note 1, tempo 120, offset 0: " + kept,
       {"Chart speed_offset 100.5 replaced by 0"}},
      {"speed_offset at its bottom", false, Compact(one + R"(, "speed_offset": -100)"),
       "num_note 1, tempo 120, offset -100: " + kept, {}},
      {"speed_offset below", false, Compact(one + R"(, "speed_offset": -100.5)"), "num_note 1, tempo 120, offset 0: " + kept,
       {"Chart speed_offset -100.5 replaced by 0"}},
      {"speed_offset far beyond", false, Compact(one + R"(, "speed_offset": 1e38)"), "num_note 1, tempo 120, offset 0: " + kept,
       {"Chart speed_offset 1e+38 replaced by 0"}},
      // The tempo: 1 to 1,000 after truncation, else the base tempo.
      {"tempo at its top", false, Compact(R"("bpm": 1000, "num_note": 1)"), "num_note 1, tempo 1000, offset 0: " + kept, {}},
      {"tempo above", false, Compact(R"("bpm": 1001, "num_note": 1)"), "num_note 1, tempo 100, offset 0: " + kept,
       {"Chart tempo 1001 replaced by 100"}},
      {"tempo at its bottom", false, Compact(R"("bpm": 1.9, "num_note": 1)"), "num_note 1, tempo 1, offset 0: " + kept, {}},
      {"tempo below", false, Compact(R"("bpm": 0.9, "num_note": 1)"), "num_note 1, tempo 100, offset 0: " + kept,
       {"Chart tempo 0 replaced by 100"}},
      // A note's tempo change: at most 1,000, else the chart's base tempo.
      {"tempo change at its top", false, Compact(two, R"({"start_time": 2, "bpm": 1000})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm 1000 midi 0]", {}},
      {"tempo change above", false, Compact(two, R"({"start_time": 2, "bpm": 1001})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm 120 midi 0]", {"Chart bpm 1001 replaced by 120"}},
      // A note's "midi": 0 to 127, clamped.
      {"midi at its top", false, Compact(two, R"({"start_time": 2, "midi": 127})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm -1 midi 127]", {}},
      {"midi above", false, Compact(two, R"({"start_time": 2, "midi": 128})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm -1 midi 127]", {"Chart midi 128 replaced by 127"}},
      {"midi below", false, Compact(two, R"({"start_time": 2, "midi": -1})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm -1 midi 0]", {"Chart midi -1 replaced by 0"}},
      {"midi at int32's bottom", false, Compact(two, R"({"start_time": 2, "midi": -2147483648})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [2 len 0 bpm -1 midi 0]", {"Chart midi -2147483648 replaced by 0"}},
      {"two notes repaired alike share a line", false,
       Compact(tempo + R"(, "num_note": 3)", R"({"start_time": 2, "midi": -5}, {"start_time": 2, "midi": 200})"),
       "num_note 3, tempo 120, offset 0: " + kept + " [2 len 0 bpm -1 midi 0] [2 len 0 bpm -1 midi 127]",
       {"Chart midi -5 replaced by 0, and 1 more note"}},
      // A note's start and length: 0 to 3,600 s and its end by then, else dropped.
      {"start at its top", false, Compact(two, R"({"start_time": 3600})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [3600 len 0 bpm -1 midi 0]", {}},
      {"start above", false, Compact(two, R"({"start_time": 3600.5})"), "num_note 2, tempo 120, offset 0: " + kept,
       {"Chart start_time 3600.5 out of range: note dropped", differs}},
      {"start at its bottom", false, Compact(two, R"({"start_time": 0})"),
       "num_note 2, tempo 120, offset 0: [0 len 0 bpm -1 midi 0] " + kept, {}},
      {"start below", false, Compact(two, R"({"b1": -0.001})"), "num_note 2, tempo 120, offset 0: " + kept,
       {"Chart start_time -0.001 out of range: note dropped", differs}},
      {"start far beyond", false, Compact(two, R"({"start_time": 6.8e35})"), "num_note 2, tempo 120, offset 0: " + kept,
       {"Chart start_time 6.8e+35 out of range: note dropped", differs}},
      {"length at its top", false, Compact(two, R"({"start_time": 0, "length": 3600})"),
       "num_note 2, tempo 120, offset 0: [0 len 3600 bpm -1 midi 0] " + kept, {}},
      {"length below", false, Compact(two, R"({"start_time": 2, "n1": -0.5})"), "num_note 2, tempo 120, offset 0: " + kept,
       {"Chart length -0.5 out of range: note dropped", differs}},
      {"length far beyond", false, Compact(two, R"({"start_time": 2, "length": 1e30})"),
       "num_note 2, tempo 120, offset 0: " + kept, {"Chart length 1e+30 out of range: note dropped", differs}},
      {"end at its top", false, Compact(two, R"({"start_time": 3000, "length": 600})"),
       "num_note 2, tempo 120, offset 0: " + kept + " [3000 len 600 bpm -1 midi 0]", {}},
      {"end above", false, Compact(two, R"({"start_time": 3000, "length": 600.5})"),
       "num_note 2, tempo 120, offset 0: " + kept, {"Chart end 3600.5 out of range: note dropped", differs}},

      // "speed" of a section chart: above 0 and at most 100, else 1.
      {"speed at its top", true, Section(tempo + R"(, "speed": 100)"), "num_note 1, tempo 120, offset 618.75: [1 len 0 bpm 150 midi 0]", {}},
      {"speed above", true, Section(tempo + R"(, "speed": 100.5)"), "num_note 1, tempo 120, offset 0: [1 len 0 bpm 150 midi 0]",
       {"Chart speed 100.5 replaced by 1"}},
      {"speed just above 0", true, Section(tempo + R"(, "speed": 0.2)"), "num_note 1, tempo 120, offset -5: [1 len 0 bpm 150 midi 0]", {}},
      {"speed 0", true, Section(tempo + R"(, "speed": 0)"), "num_note 1, tempo 120, offset 0: [1 len 0 bpm 150 midi 0]",
       {"Chart speed 0 replaced by 1"}},
      {"speed far beyond", true, Section(tempo + R"(, "speed": 3e38)"), "num_note 1, tempo 120, offset 0: [1 len 0 bpm 150 midi 0]",
       {"Chart speed 3e+38 replaced by 1"}},
      {"section tempo above", true, Section(R"("bpm": 1001, "speed": 1)"), "num_note 1, tempo 100, offset 0: [1 len 0 bpm 150 midi 0]",
       {"Chart tempo 1001 replaced by 100"}},
      {"section tempo change at its top", true, Section(tempo + R"(, "speed": 1)", "[1000, 0, 0]", "1000"),
       "num_note 1, tempo 120, offset 0: [1 len 0 bpm 1000 midi 0]", {}},
      {"section tempo change far beyond", true, Section(tempo + R"(, "speed": 1)", "[1000, 0, 0]", "1e10"),
       "num_note 1, tempo 120, offset 0: [1 len 0 bpm 120 midi 0]", {"Chart bpm 1e+10 replaced by 120"}},
      // Rows in milliseconds, the same 3,600 s.
      {"row time at its top", true, Section(tempo + R"(, "speed": 1)", "[3600000, 0, 0]"),
       "num_note 1, tempo 120, offset 0: [3600 len 0 bpm 150 midi 0]", {}},
      {"row time above, its tempo handed on", true, Section(tempo + R"(, "speed": 1)", "[3600001, 0, 0], [500, 1, 0]"),
       "num_note 1, tempo 120, offset 0: [0.5 len 0 bpm 150 midi 1]",
       {"Chart sectionNotes time 3600001 out of range: note dropped"}},
      {"row time below", true, Section(tempo + R"(, "speed": 1)", "[-1, 0, 0], [500, 1, 0]"),
       "num_note 1, tempo 120, offset 0: [0.5 len 0 bpm 150 midi 1]", {"Chart sectionNotes time -1 out of range: note dropped"}},
      {"row length at its top", true, Section(tempo + R"(, "speed": 1)", "[0, 0, 3600000]"),
       "num_note 1, tempo 120, offset 0: [0 len 3600 bpm 150 midi 0]", {}},
      {"row length above", true, Section(tempo + R"(, "speed": 1)", "[0, 0, 3600001], [500, 1, 0]"),
       "num_note 1, tempo 120, offset 0: [0.5 len 0 bpm 150 midi 1]",
       {"Chart sectionNotes length 3600001 out of range: note dropped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new chart for each case keeps the notes and warnings of earlier cases out of the
    // comparison.
    LevelData* chart = NewChart();
    if (c.section) {
      chart->LoadV2(c.text);
    } else {
      chart->LoadV1(c.text);
    }
    // A repair or a dropped note is not an error, so the text stays empty in every case here.
    // ASSERT leaves the whole test, so no later case runs after a refused text, while the EXPECT
    // lines below let the loop go on.
    ASSERT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(Summary(*chart), c.expected);
    EXPECT_EQ(chart->loadReport.warnings, c.warnings);
    EXPECT_EQ(app.logs().Count(engine::LogLevel::Warning, "Chart"), 0) << "a direct read logs nothing";
  }
}

}  // namespace
