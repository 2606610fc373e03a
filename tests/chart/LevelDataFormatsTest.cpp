// The two chart formats read into a LevelData: key forms, value rules,
// section rows and tempo hand-over, repairs, and texts that are no chart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "chart/LevelData.h"
#include "engine/testing/HeadlessEngine.h"

namespace {

using chart_test::Describe;
using chart_test::NewChart;

// Wraps comma-separated note objects as one group of one segment, so each test spells out just the
// part it is about. The header must hold at least one member: a comma follows it unconditionally,
// and an empty header would give "{, " and a parse error.
std::string Compact(const std::string& notes, const std::string& header = R"("bpm": 120)") {
  return "{" + header + R"(, "track_1": [{"notes": [[)" + notes + "]]}]}";
}

// The section counterpart of Compact. `sections` may be empty, which gives an empty "notes" list,
// but the header may not, for the same comma. The default names speed 1 because a section chart
// without a speed is repaired with a warning; speed 1 means an offset of 0.
std::string Section(const std::string& sections, const std::string& header = R"("bpm": 120, "speed": 1)") {
  return R"({"song": {)" + header + R"(, "notes": [)" + sections + "]}}";
}

// One chart in three spellings that must load alike. The first note of the full and the
// abbreviated text also carries nested "notes" and "extra_notes", which the mixed text leaves out;
// as all three share one expected list, the nested entries must not turn into notes of their own.
TEST(CompactFormat, AbbreviatedFullAndMixedKeysLoadTheSameChart) {
  engine::testing::HeadlessEngine app;
  const std::string full = R"({"singer": "s", "min_length": 2, "max_length": 9, "num_note": 3, "bpm": 128,
    "speed_offset": 0.5, "track_1": [
      {"start_time": 0, "end_time": 9, "offset_time": 0, "speed": 1, "segment_name": "intro", "notes": [
        [{"note_id": 5, "mustHitSection": true, "note_tag": "alt", "length": 0.5, "start_time": 2.5,
          "bpm": 150, "midi": 61, "notes": [{"note_id": 1, "start_time": 2.5, "vol": 1, "length": 0,
          "sub_size_y": 1}], "extra_notes": [{"note_id": 2, "offset_time": 3, "size_y": 2, "num": 1}]}],
        [{"note_id": 1, "start_time": 1}]]},
      {"notes": [[{"note_id": 2, "start_time": 0.5, "length": 1, "mustHitSection": false}]]}]})";
  // A short key keeps its meaning at each level: "b1" is the start time of a segment and of a
  // note, and "o1" is the list in a segment as well as the one nested in a note.
  const std::string abbreviated = R"({"a1": "s", "c1": 2, "d1": 9, "e1": 3, "bpm": 128,
    "speed_offset": 0.5, "g1": [
      {"b1": 0, "end_time": 9, "offset_time": 0, "speed": 1, "segment_name": "intro", "o1": [
        [{"h1": 5, "f1": true, "q1": "alt", "n1": 0.5, "b1": 2.5,
          "bpm": 150, "midi": 61, "o1": [{"h1": 1, "b1": 2.5, "vol": 1, "n1": 0,
          "i1": 1}], "l1": [{"h1": 2, "offset_time": 3, "k1": 2, "p1": 1}]}],
        [{"h1": 1, "b1": 1}]]},
      {"o1": [[{"h1": 2, "b1": 0.5, "n1": 1, "f1": false}]]}]})";
  const std::string mixed = R"({"singer": "s", "c1": 2, "max_length": 9, "e1": 3, "bpm": 128,
    "speed_offset": 0.5, "track_1": [
      {"b1": 0, "end_time": 9, "offset_time": 0, "speed": 1, "segment_name": "intro", "o1": [
        [{"note_id": 5, "f1": true, "note_tag": "alt", "n1": 0.5, "start_time": 2.5,
          "bpm": 150, "midi": 61}],
        [{"h1": 1, "start_time": 1}]]},
      {"notes": [[{"h1": 2, "b1": 0.5, "length": 1, "mustHitSection": false}]]}]})";

  // Listed by start time, not file order: the note at 0.5 stands in the second segment yet comes
  // first. Values the text leaves out show as opponent, an empty tag, length 0 and bpm -1, the
  // mark for "no tempo of its own".
  const std::vector<std::string> expected = {
      "id 2 opponent tag '' len 1 at 0.5 bpm -1 midi 0",
      "id 1 opponent tag '' len 0 at 1 bpm -1 midi 0",
      "id 5 player tag 'alt' len 0.5 at 2.5 bpm 150 midi 61",
  };
  for (const std::string* text : {&full, &abbreviated, &mixed}) {
    // A fresh chart for each spelling, so that a key one reader pass misses cannot be covered by
    // the value the previous text left.
    LevelData* chart = NewChart();
    chart->LoadV1(*text);
    SCOPED_TRACE(*text);
    EXPECT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(Describe(chart->boxesOriginal), expected);
    EXPECT_EQ(Describe(chart->boxes), expected);
    EXPECT_EQ(chart->minLength, 2);
    EXPECT_EQ(chart->numNote, 3);
    EXPECT_EQ(chart->bpm, 128);
    EXPECT_FLOAT_EQ(chart->offsetSpeed, 0.5f);
    // The section reader alone attaches a model; a compact chart must leave this null.
    EXPECT_EQ(chart->level, nullptr);
    // Stays empty because the written count of 3 agrees with the three notes read; counting the
    // nested entries would break that.
    EXPECT_TRUE(chart->loadReport.warnings.empty());
  }
}

struct NoteCase {
  const char* name;
  std::string note;      // one note object
  std::string expected;  // Describe() of the note read
};

// Each case is a chart of a single note, and the whole description is compared, so a value that
// lands in the wrong field fails as well as a wrong value.
TEST(CompactFormat, NoteValuesFollowTheReadingRules) {
  engine::testing::HeadlessEngine app;
  // Fractions are cut toward zero: 5.9 gives 5 and -2.5 gives -2, where rounding down would give
  // -3. For bpm, null and 0 differ: null reads as absent and gives -1, while a written 0 stays 0.
  // A full key decides by being present, not by having a value: with "note_id" null and "h1" 7 the
  // id is 0, not 7. Abbreviations are keys only, so a tag of "b1" or "flash1" must come through
  // unchanged.
  const NoteCase cases[] = {
      {"fraction truncated", R"({"note_id": 5.9})", "id 5 opponent tag '' len 0 at 0 bpm -1 midi 0"},
      {"negative fraction toward zero", R"({"note_id": -2.5, "midi": 61.7})", "id -2 opponent tag '' len 0 at 0 bpm -1 midi 61"},
      {"bpm null is absent", R"({"bpm": null, "start_time": 1})", "id 0 opponent tag '' len 0 at 1 bpm -1 midi 0"},
      {"bpm 0 kept", R"({"bpm": 0})", "id 0 opponent tag '' len 0 at 0 bpm 0 midi 0"},
      {"null counts as absent", R"({"note_id": null, "mustHitSection": null, "length": null, "note_tag": null})",
       "id 0 opponent tag '' len 0 at 0 bpm -1 midi 0"},
      {"exponent number", R"({"start_time": 2e1})", "id 0 opponent tag '' len 0 at 20 bpm -1 midi 0"},
      {"tag like an abbreviation", R"({"note_tag": "b1"})", "id 0 opponent tag 'b1' len 0 at 0 bpm -1 midi 0"},
      {"tag containing an abbreviation", R"({"q1": "flash1"})", "id 0 opponent tag 'flash1' len 0 at 0 bpm -1 midi 0"},
      {"number tag", R"({"note_tag": 5})", "id 0 opponent tag '5' len 0 at 0 bpm -1 midi 0"},
      {"boolean tag", R"({"note_tag": true})", "id 0 opponent tag 'true' len 0 at 0 bpm -1 midi 0"},
      {"full key beats abbreviation", R"({"note_id": 3, "h1": 7, "b1": 4, "start_time": 2})",
       "id 3 opponent tag '' len 0 at 2 bpm -1 midi 0"},
      // "length" comes before "n1" in the object, "note_id" after "h1".
      {"full key beats abbreviation in either order", R"({"n1": 5, "length": 1, "q1": "b", "note_tag": "a"})",
       "id 0 opponent tag 'a' len 1 at 0 bpm -1 midi 0"},
      {"a null full key hides the abbreviation", R"({"note_id": null, "h1": 7, "length": null, "n1": 2})",
       "id 0 opponent tag '' len 0 at 0 bpm -1 midi 0"},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    chart->LoadV1(Compact(c.note));
    EXPECT_EQ(chart->loadReport.error, "");
    // Guards the index below. A failed ASSERT leaves the whole test, so the cases after it do not
    // run.
    ASSERT_EQ(chart->boxesOriginal.size(), 1u);
    EXPECT_EQ(Describe(*chart->boxesOriginal[0]), c.expected);
  }
}

// The notes at 1, 2 and 3 carry tempo 0, none and -4, and none of them may open an interval. The
// first positive tempo, 140 at time 4, makes the single entry: from 120 (the header's 120.7 cut to
// an integer) to 140, with endTime equal to the start of the note that brings the change.
TEST(CompactFormat, HeaderTempoIsTruncatedAndOnlyPositiveNoteTemposStartIntervals) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Compact(R"({"start_time": 1, "bpm": 0}, {"start_time": 2}, {"start_time": 3, "bpm": -4},
                           {"start_time": 4, "bpm": 140})",
                        R"("bpm": 120.7)"));
  EXPECT_EQ(chart->bpm, 120);
  ASSERT_EQ(chart->listBPMChanged.size(), 1u);
  EXPECT_EQ(chart->listBPMChanged[0].fromBpm, 120);
  EXPECT_EQ(chart->listBPMChanged[0].toBpm, 140);
  EXPECT_FLOAT_EQ(chart->listBPMChanged[0].endTime, 4);
}

// Ids 2, 3 and 5 all start at 1 and come from two groups and two segments, so they must keep the
// order 2, 3, 5 between id 4 at 0.5 and id 1 at 2. A sort that is not stable could swap them.
TEST(CompactFormat, NotesSortAcrossSegmentsAndEqualTimesKeepFileOrder) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(R"({"bpm": 100, "track_1": [
      {"notes": [[{"note_id": 1, "start_time": 2}, {"note_id": 2, "start_time": 1}], [{"note_id": 3, "start_time": 1}]]},
      {"notes": [[{"note_id": 4, "start_time": 0.5}, {"note_id": 5, "start_time": 1}]]}]})");
  std::vector<int> ids;
  for (const auto& n : chart->boxesOriginal) ids.push_back(n->note_id);
  EXPECT_EQ(ids, (std::vector<int>{4, 2, 3, 5, 1}));
}

// Having no notes is not an error in itself: a missing track and an empty one both give an empty
// chart with its header values. This differs from a chart that has notes but loses all of them to
// range checks, which InvalidCharts expects to be refused.
TEST(CompactFormat, AChartWithoutTrackKeepsItsHeader) {
  engine::testing::HeadlessEngine app;
  for (const char* text : {R"({"bpm": 90, "num_note": 0, "min_length": 3})",
                           R"({"bpm": 90, "num_note": 0, "min_length": 3, "track_1": []})"}) {
    LevelData* chart = NewChart();
    chart->LoadV1(text);
    EXPECT_EQ(chart->loadReport.error, "");
    EXPECT_TRUE(chart->boxes.empty());
    EXPECT_EQ(chart->bpm, 90);
    EXPECT_EQ(chart->minLength, 3);
  }
}

// "e1" is the short form of num_note. A count within range is kept even when it is wrong: 5 stays
// 5 with two notes present, and the mismatch is only reported. Code that uses numNote can't take
// it for the size of boxes.
TEST(CompactFormat, NoteCountIsTakenAsWrittenWithAWarningWhenItDiffers) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Compact(R"({"start_time": 1}, {"start_time": 2})", R"("bpm": 120, "e1": 5)"));
  EXPECT_EQ(chart->numNote, 5);
  EXPECT_EQ(chart->boxes.size(), 2u);
  EXPECT_EQ(chart->loadReport.warnings, (std::vector<std::string>{"Chart num_note 5 differs from the 2 notes present"}));
}

struct RowCase {
  const char* name;
  std::string row;
  std::string expected;
};

TEST(SectionFormat, RowsBecomeNotesOfTheirSection) {
  engine::testing::HeadlessEngine app;
  // A row is time, id, length and tag, with both times in milliseconds: [1500, 6, 250, "alt"]
  // starts at 1.5 and lasts 0.25. Id 6 is kept as it is, and midi repeats the id after its
  // fraction is cut (3.9 gives 3 for both). Missing and null elements take defaults, even for a
  // wholly empty row, which still becomes a note. Elements after the fourth are ignored whatever
  // their type.
  const RowCase cases[] = {
      {"tap", "[1500, 2, 0]", "id 2 player tag '' len 0 at 1.5 bpm -1 midi 2"},
      {"hold with a tag", R"([1500, 6, 250, "alt"])", "id 6 player tag 'alt' len 0.25 at 1.5 bpm -1 midi 6"},
      {"empty row", "[]", "id 0 player tag '' len 0 at 0 bpm -1 midi 0"},
      {"short row", "[250.5]", "id 0 player tag '' len 0 at 0.2505 bpm -1 midi 0"},
      {"number tag and extra elements", R"([10, 3.9, 0, 7, {"x": 1}, "y"])", "id 3 player tag '7' len 0 at 0.01 bpm -1 midi 3"},
      {"null elements are absent", "[null, 1, null, null]", "id 1 player tag '' len 0 at 0 bpm -1 midi 1"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    // Rows have no side of their own; "player" in each expected text comes from this section flag.
    chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [)" + c.row + "]}"));
    EXPECT_EQ(chart->loadReport.error, "");
    ASSERT_EQ(chart->boxesOriginal.size(), 1u);
    EXPECT_EQ(Describe(*chart->boxesOriginal[0]), c.expected);
  }
}

TEST(SectionFormat, SectionFlagsHeaderAndCount) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  auto model = chart->LoadV2(Section(R"({"mustHitSection": false, "gfSection": true, "sectionNotes": [[0, 1, 0], [10, 5, 0], [20, -1, 0]]},
      {"sectionNotes": [[30, 2, 0]], "altAnim": "yes", "sectionBeats": 4.5, "typeOfSection": [1]})",
                                     R"("bpm": 150.9, "speed": 1.2, "player1": "bf", "needsVoices": true,
                                        "validScore": {"a": 1}, "song": "Test")"));
  EXPECT_EQ(chart->loadReport.error, "");
  ASSERT_NE(model, nullptr);
  // Compares pointers: the model returned and the one the chart keeps are one shared object, so a
  // change through either is seen by both.
  EXPECT_EQ(chart->level, model);
  EXPECT_EQ(chart->bpm, 150);
  // Each unit of speed above 1 adds 6.25, so 1.2 gives 0.2 * 6.25 = 1.25. The tolerance is there
  // because 1.2 has no exact float value.
  EXPECT_NEAR(chart->offsetSpeed, 1.25f, 1e-5f);
  // This header gives no count; the rows are counted, three in the first section and one in the
  // second.
  EXPECT_EQ(chart->numNote, 4);
  EXPECT_EQ(chart->minLength, 0);
  std::vector<std::string> gf;
  // The section's gf flag reaches only ids below 4: of 1, 5 and -1 in the flagged section, 5 stays
  // without it. Id 2 would qualify, but its section has no flag.
  for (const auto& n : chart->boxesOriginal) gf.push_back(std::to_string(n->note_id) + (n->gfSection ? " gf" : ""));
  EXPECT_EQ(gf, (std::vector<std::string>{"1 gf", "5", "-1 gf", "2"}));
  // The descriptive header fields are carried as text whatever their JSON type: true becomes
  // "true", an object becomes its compact JSON, and a missing key stays nullopt rather than an
  // empty string.
  const Level& song = model->song;
  EXPECT_EQ(song.player1, "bf");
  EXPECT_EQ(song.needsVoices, "true");
  EXPECT_EQ(song.validScore, R"({"a":1})");
  EXPECT_EQ(song.gf, std::nullopt);
  EXPECT_EQ(song.song, "Test");
  ASSERT_EQ(song.notes.size(), 2u);
  EXPECT_TRUE(song.notes[0].gfSection);
  // The text "yes" in altAnim reads as false without an error, unlike mustHitSection, where a
  // string makes the chart invalid.
  EXPECT_FALSE(song.notes[1].altAnim);
  EXPECT_EQ(song.notes[1].sectionBeats, 4);
}

TEST(SectionFormat, ATempoGoesToTheFirstRowReadAfterItsSection) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    std::string sections;
    std::vector<std::string> tempos;  // "<time ms>:<bpm>" in sorted order
  };
  // A section's tempo waits for the next row in reading order, before any sorting. In the first
  // case the row at 500 is listed first and takes 180, though the row at 100 plays earlier. A
  // section without rows passes its tempo on, and a later one overwrites it: 180 and then 90.7
  // leave 90. Once a row has taken the tempo, the rows after it get -1.
  const Case cases[] = {
      {"first listed row, not the earliest",
       R"({"changeBPM": true, "bpm": 180, "sectionNotes": [[500, 0, 0], [100, 1, 0]]})", {"100:-1", "500:180"}},
      {"section without rows hands on",
       R"({"changeBPM": true, "bpm": 180}, {"sectionNotes": [[100, 0, 0], [200, 1, 0]]})", {"100:180", "200:-1"}},
      {"two such sections: the second wins",
       R"({"changeBPM": true, "bpm": 180, "sectionNotes": []}, {"changeBPM": true, "bpm": 90.7}, {"sectionNotes": [[100, 0, 0]]})",
       {"100:90"}},
      {"changeBPM false keeps its bpm to itself",
       R"({"changeBPM": false, "bpm": 180, "sectionNotes": [[100, 0, 0]]})", {"100:-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    chart->LoadV2(Section(c.sections));
    EXPECT_EQ(chart->loadReport.error, "");
    std::vector<std::string> tempos;
    // Adding 0.5 before the cast rounds to the nearest millisecond; a float second count that
    // falls just under its exact value would otherwise be cut to the millisecond below.
    for (const auto& n : chart->boxesOriginal)
      tempos.push_back(std::to_string(static_cast<int>(n->start_time * 1000 + 0.5f)) + ":" + std::to_string(n->bpm));
    EXPECT_EQ(tempos, c.tempos);
  }
}

TEST(ChartRepairs, SpeedAndTempoThatWouldStopTheSongAreReplaced) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    bool section;
    std::string header;
    int bpm;
    float offsetSpeed;
    std::vector<std::string> warnings;
  };
  // The tempo is cut to an integer before it is judged, so 0.5 is reported as 0 and replaced by
  // 100. Speed is judged and reported with its fraction, as -2.5 shows. The compact speed offset
  // may be negative, so -7 passes without a warning. The compact headers state a count of 1 to
  // match their one note, since a count warning would spoil the exact comparison of the list.
  const Case cases[] = {
      {"section without speed", true, R"("bpm": 120)", 120, 0, {"Chart speed 0 replaced by 1"}},
      {"section speed 0", true, R"("bpm": 120, "speed": 0)", 120, 0, {"Chart speed 0 replaced by 1"}},
      {"section negative speed", true, R"("bpm": 120, "speed": -2.5)", 120, 0, {"Chart speed -2.5 replaced by 1"}},
      {"section tempo truncated to 0", true, R"("bpm": 0.5, "speed": 1)", 100, 0, {"Chart tempo 0 replaced by 100"}},
      {"section without tempo", true, R"("speed": 2)", 100, 6.25f, {"Chart tempo 0 replaced by 100"}},
      {"compact without tempo", false, R"("num_note": 1)", 100, 0, {"Chart tempo 0 replaced by 100"}},
      {"compact negative tempo", false, R"("bpm": -60, "e1": 1)", 100, 0, {"Chart tempo -60 replaced by 100"}},
      {"compact very low speed offset kept", false, R"("bpm": 60, "e1": 1, "speed_offset": -7)", 60, -7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    // Both branches build the same chart, one note at 2 seconds with tempo 150 (2000 in a section
    // row), so the checks below hold for either format.
    if (c.section) {
      chart->LoadV2(Section(R"({"changeBPM": true, "bpm": 150, "sectionNotes": [[2000, 0, 0]]})", c.header));
    } else {
      chart->LoadV1(Compact(R"({"start_time": 2, "bpm": 150})", c.header));
    }
    EXPECT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(chart->bpm, c.bpm);
    EXPECT_FLOAT_EQ(chart->offsetSpeed, c.offsetSpeed);
    EXPECT_EQ(chart->loadReport.warnings, c.warnings);
    EXPECT_TRUE(std::isfinite(chart->TimePerBeat()));
    // The tempo intervals start from the repaired tempo.
    ASSERT_EQ(chart->listBPMChanged.size(), 1u);
    EXPECT_EQ(chart->listBPMChanged[0].fromBpm, c.bpm);
  }
}

struct InvalidCase {
  const char* name;
  bool section;
  std::string text;
  std::string error;  // a part of the recorded reason
};

TEST(InvalidCharts, GiveTheEmptyChartAndTheReason) {
  engine::testing::HeadlessEngine app;
  // Far more levels than a reader that recurses per level could be sure to survive on the stack.
  // The text is also an array at its top level, yet the depth message is expected, so the depth
  // has to be found before the top-level type is judged.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  // The numbers sit just past their limits: 2147483648 and -2147483649 are one step outside int32,
  // and 1e39 is above the largest float. The last two cases differ: 6.8e35 fits a float, but as a
  // start time it is out of range, so the note is dropped, and the chart is refused because no
  // note remains. The reason given is then that of the first note dropped. Reasons use the full
  // key even where the text has the short one, so "h1" is reported as note_id.
  const InvalidCase cases[] = {
      {"empty text", false, "", "not a chart object"},
      {"white space", true, " \n", "not a chart object"},
      {"not JSON", false, "chart", "parse error"},
      {"top level not an object", false, "[1, 2]", "not a chart object"},
      {"truncated text", false, R"({"bpm": 120, "track_1": [{"notes": [[{"note_id")", "parse error"},
      {"string where a number is read", false, Compact(R"({"start_time": "1"})"), "start_time: expected a number"},
      {"bool field given a number", false, Compact(R"({"mustHitSection": 1})"), "mustHitSection: expected true or false"},
      {"id out of range", false, Compact(R"({"note_id": 1e10})"), "note_id"},
      {"id one past int32", false, Compact(R"({"h1": 2147483648})"), "note_id"},
      {"time out of float range", false, Compact(R"({"start_time": 1e39})"), "start_time"},
      {"negative time out of range", false, Compact(R"({"b1": -1e39})"), "start_time"},
      {"array as tag", false, Compact(R"({"note_tag": ["a"]})"), "note_tag"},
      {"track not a list", false, R"({"bpm": 1, "track_1": {"notes": []}})", "track_1: expected a list"},
      {"segment not an object", false, R"({"bpm": 1, "track_1": [[]]})", "segment"},
      {"segment notes not a list", false, R"({"bpm": 1, "track_1": [{"notes": 3}]})", "notes: expected a list"},
      {"group not a list", false, R"({"bpm": 1, "track_1": [{"notes": [{"note_id": 1}]}]})", "note group"},
      {"note not an object", false, R"({"bpm": 1, "track_1": [{"notes": [[5]]}]})", "note"},
      {"33 levels", false, R"({"a": )" + std::string(32, '[') + std::string(32, ']') + "}", "nested deeper than 32 levels"},
      {"100000 levels", false, deep, "nested deeper than 32 levels"},
      {"no song object", true, R"({"notes": [{"sectionNotes": []}]})", "no \"song\" object"},
      {"song not an object", true, R"({"song": [], "x": "sectionNotes"})", "no \"song\" object"},
      {"object as a row", true, Section(R"({"sectionNotes": [{"0": 1}]})"), "sectionNotes row"},
      {"section not an object", true, Section(R"([[0, 1, 0]])"), "section"},
      {"sectionNotes not a list", true, Section(R"({"sectionNotes": 5})"), "sectionNotes: expected a list"},
      {"string time in a row", true, Section(R"({"sectionNotes": [["10", 1, 0]]})"), "sectionNotes time"},
      {"row id out of range", true, Section(R"({"sectionNotes": [[10, -2147483649, 0]]})"), "sectionNotes id"},
      {"carried section bpm out of range", true, Section(R"({"changeBPM": false, "bpm": 1e10, "sectionNotes": []})"), "bpm"},
      {"string section flag", true, Section(R"({"mustHitSection": "true", "sectionNotes": []})"), "mustHitSection"},
      {"string speed", true, Section("", R"("bpm": 100, "speed": "fast")"), "speed: expected a number"},
      {"every note out of range", false, Compact(R"({"b1": 6.8e35}, {"start_time": 1, "length": 1e30})"),
       "start_time 6.8e+35 out of range"},
      {"every row out of range", true, Section(R"({"sectionNotes": [[-1, 0, 0], [0, 1, 3600001]]})"),
       "sectionNotes time -1 out of range"},
  };
  for (const InvalidCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    // A good chart first: an invalid one must not leave any of it behind.
    chart->LoadV1(Compact(R"({"start_time": 1, "bpm": 140})", R"("bpm": 120, "min_length": 2, "speed_offset": 1)"));
    ASSERT_EQ(chart->boxes.size(), 1u);
    // The note tempo of 140 against 120 gives this list an entry before the invalid text is
    // loaded.
    const size_t intervals = chart->listBPMChanged.size();
    std::shared_ptr<LevelSong> model;
    if (c.section) {
      model = chart->LoadV2(c.text);
    } else {
      chart->LoadV1(c.text);
    }
    // Only a part is compared, so the details the JSON library adds to its parse errors do not
    // matter here; the full reason is printed on failure.
    EXPECT_NE(chart->loadReport.error.find(c.error), std::string::npos) << chart->loadReport.error;
    EXPECT_TRUE(chart->boxes.empty());
    EXPECT_TRUE(chart->boxesOriginal.empty());
    EXPECT_EQ(chart->bpm, LevelData::kBaseTempo);
    EXPECT_EQ(chart->numNote, 0);
    EXPECT_EQ(chart->minLength, 0);
    EXPECT_EQ(chart->offsetSpeed, 0);
    EXPECT_EQ(chart->level, nullptr);
    EXPECT_EQ(model, nullptr);
    // Unlike the notes and header values, the tempo intervals are not emptied by an invalid chart:
    // their number stays what the good chart made it.
    EXPECT_EQ(chart->listBPMChanged.size(), intervals);
  }
}

// The upper edge of the depth limit: one object and 31 arrays make exactly 32 levels, while the
// "33 levels" case above adds one more and is refused. The arrays sit under "singer" because its
// value may be of any type, so depth is the only thing tested.
TEST(InvalidCharts, ThirtyTwoLevelsStillRead) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  // The root object and 31 arrays below it.
  chart->LoadV1(R"({"bpm": 120, "singer": )" + std::string(31, '[') + std::string(31, ']') + "}");
  EXPECT_EQ(chart->loadReport.error, "");
  EXPECT_EQ(chart->bpm, 120);
}

TEST(FormatDetection, SectionNotesAnywhereSelectsTheSectionReader) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  // The choice of reader rests on the word appearing anywhere in the text, even as a tag value.
  // This chart is valid compact JSON, but it goes to the section reader, which finds no "song"
  // object and refuses it.
  chart->Init(chart_test::Text("voice", Compact(R"({"note_tag": "sectionNotes", "start_time": 1})")));
  EXPECT_EQ(chart->loadReport.error, "no \"song\" object");
  EXPECT_TRUE(chart->boxes.empty());
  // Init writes the reason to the log with the name of the text in front, so the recorded error
  // alone is not the whole message.
  EXPECT_TRUE(app.logs().Contains("Chart invalid: voice: no \"song\" object"));

  // After a section chart, a compact one leaves no model behind.
  chart->Init(chart_test::Text("a", Section(R"({"sectionNotes": [[0, 1, 0]]})")));
  ASSERT_NE(chart->level, nullptr);
  // The same chart object is used again on purpose: the compact load has to clear the model that
  // the section load just set.
  chart->Init(chart_test::Text("b", Compact(R"({"start_time": 1})")));
  EXPECT_EQ(chart->level, nullptr);
  EXPECT_EQ(chart->boxes.size(), 1u);
  // A text handed straight to Init is reported as "stage", as opposed to the "download" and
  // "resource" of a chart looked up by name.
  EXPECT_EQ(chart->loadReport.source, "stage");
  EXPECT_EQ(chart->mapData.get(), nullptr);
}

}  // namespace
