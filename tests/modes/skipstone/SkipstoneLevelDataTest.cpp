// The Skipstone chart: both formats read into tile notes, holds cut into
// pieces, the links in chart order, the list in time order, and the charts
// that fail.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/skipstone/SkipstoneLevelData.h"

namespace {

using Skipstone::SkipstoneLevelData;
using Skipstone::TileNote;

// Each call makes a new object with its own component, so a chart's notes, tempo and load report
// never carry over from one case to the next.
SkipstoneLevelData* NewChart() { return engine::GameObject::New("Chart")->AddComponent<SkipstoneLevelData>(); }

// Builds the text LoadV2 reads. The header is pasted in front of a comma, so it must hold at least
// one field and no trailing comma; empty sections give an empty "notes" array, which is still
// valid JSON.
std::string Section(const std::string& sections, const std::string& header = R"("bpm": 120, "speed": 1)") {
  return R"({"song": {)" + header + R"(, "notes": [)" + sections + "]}}";
}

// Builds the text LoadV1 reads, with one track. Each group may be an array of notes or an object
// whose values are notes, and several groups are separated by commas in the argument itself. The
// header must not be empty here either.
std::string Compact(const std::string& groups, const std::string& header = R"("bpm": 120)") {
  return "{" + header + R"(, "track_1": [{"notes": [)" + groups + "]}]}";
}

// Puts the fields a reader fills into one string, so a failed comparison shows the whole note.
// Index, links and hold flags are left out and need checks of their own. Numbers print with the
// stream's six significant digits, so a float 0.1 reads "0.1".
std::string Describe(const TileNote& n) {
  std::ostringstream out;
  out << n.time << " id " << n.noteId << " len " << n.length << (n.mustHit ? " player" : " opponent") << " tag '"
      << n.tag << "'";
  return out.str();
}

// Times in list order, rounded to the millisecond. A hold's later pieces may be a float step off,
// and rounding brings such a value back to exactly the float that a literal like 1.2f gives, so
// the vectors can be compared with ==.
std::vector<float> Times(const SkipstoneLevelData& chart) {
  std::vector<float> times;
  for (const auto& n : chart.listNotesData) times.push_back(std::round(n->time * 1000) / 1000);
  return times;
}

// The engine is a member, so it exists before a test body makes its first chart object and
// outlives the body.
class SkipstoneChart : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
};

// A row is time in ms, id, length in ms and an optional tag: 1500 becomes 1.5 s. The first two
// cases differ only in mustHitSection, and id 5 takes its section's side in both sections, so the
// id has no say in the side.
TEST_F(SkipstoneChart, SectionRowsTakeTheirOwnSectionsSide) {
  struct Case {
    std::string sections;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {R"({"mustHitSection": true, "sectionNotes": [[1500, 2, 0]]})", {"1.5 id 2 len 0 player tag ''"}},
      {R"({"mustHitSection": false, "sectionNotes": [[1500, 2, 0]]})", {"1.5 id 2 len 0 opponent tag ''"}},
      // A negative id adds nothing; a high one stays as it is.
      {R"({"mustHitSection": true, "sectionNotes": [[100, -1, 0], [200, 5, 0]]},
          {"mustHitSection": false, "sectionNotes": [[300, 5, 0, "x"]]})",
       {"0.2 id 5 len 0 player tag ''", "0.3 id 5 len 0 opponent tag 'x'"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections);
    SkipstoneLevelData* chart = NewChart();
    chart->LoadV2(Section(c.sections));
    EXPECT_EQ(chart->loadReport.error, "");
    std::vector<std::string> got;
    for (const auto& n : chart->listNotesData) got.push_back(Describe(*n));
    EXPECT_EQ(got, c.expected);
    // Dropped rows take no number: the row with id -1 is skipped and the note at 0.2 s gets index
    // 0. Index equals list position here because these rows are already in time order.
    for (size_t i = 0; i < chart->listNotesData.size(); ++i) EXPECT_EQ(chart->listNotesData[i]->index, int(i));
  }
}

TEST_F(SkipstoneChart, SectionHeaderGivesTempoSpeedAndName) {
  struct Case {
    std::string header;
    int bpm;
    float offsetSpeed;
  };
  for (const Case& c : std::vector<Case>{{R"("bpm": 150.9, "speed": 1.5, "song": "My Song", "gf": "g")", 150, 3.125f},
                                         {R"("bpm": 120, "speed": 1, "song": "My Song", "gf": "g")", 120, 0}}) {
    SCOPED_TRACE(c.header);
    SkipstoneLevelData* chart = NewChart();
    auto level = chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [[0, 1, 0]]})", c.header));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(chart->bpm, c.bpm);
    EXPECT_FLOAT_EQ(chart->offsetSpeed, c.offsetSpeed);
    EXPECT_EQ(level->song.song, "my-song");
    EXPECT_EQ(level->song.gfVersion, std::optional<std::string>("g"));
    // The header carries no note count, and the count stays 0 instead of being worked out from the
    // one note read.
    EXPECT_EQ(chart->numNote, 0);
  }
}

// A piece stands for 200 ms and a remainder gets none: 400 and 500 both give two pieces, 1000
// gives five, and 399 stays a single plain note. The first piece is not marked as a hold part; the
// last is marked both as part and as end.
TEST_F(SkipstoneChart, HoldsAreCutIntoPiecesOfTheWholeHoldsLength) {
  struct Case {
    int lengthMs;
    std::vector<std::pair<bool, bool>> parts;  // isHoldPart, isHoldEnd
  };
  const std::vector<Case> cases = {{400, {{false, false}, {true, true}}},
                                   {399, {{false, false}}},
                                   {500, {{false, false}, {true, true}}},
                                   {1000, {{false, false}, {true, false}, {true, false}, {true, false}, {true, true}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lengthMs);
    SkipstoneLevelData* chart = NewChart();
    chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [[1000, 1, )" + std::to_string(c.lengthMs) +
                          "]]}"));
    // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(chart->listNotesData.size(), c.parts.size());
    for (size_t i = 0; i < c.parts.size(); ++i) {
      const TileNote& n = *chart->listNotesData[i];
      // The extra parentheses keep the comma inside the braces from splitting the macro's
      // arguments.
      EXPECT_EQ((std::pair{n.isHoldPart, n.isHoldEnd}), c.parts[i]) << i;
      // Each piece carries the length of the whole hold, not its own 0.2 s: all five pieces of the
      // 1000 ms hold say 1.
      EXPECT_FLOAT_EQ(n.length, c.lengthMs / 1000.0f);
      EXPECT_NEAR(n.time, 1 + 0.2f * i, 1e-5f);
    }
  }
}

// The hold gives pieces at 1.0, 1.2, 1.4, 1.6 and 1.8, with the single note at 1.3 falling among
// them. The list mixes them by time, while the links keep the hold together: 1.0, 1.2, 1.4, 1.6,
// 1.8, then 1.3.
TEST_F(SkipstoneChart, AHoldOverANoteSortsByTimeAndLinksInChartOrder) {
  SkipstoneLevelData* chart = NewChart();
  chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [[1300, 2, 0], [1000, 1, 1000]]})"));
  EXPECT_EQ(Times(*chart), (std::vector<float>{1.0f, 1.2f, 1.3f, 1.4f, 1.6f, 1.8f}));
  const auto& notes = chart->listNotesData;
  // Links are weak pointers, so one that is unset or whose note is gone locks to null. That reads
  // as -1, which is no note's time.
  auto time = [](const std::weak_ptr<TileNote>& n) { return n.lock() ? std::round(n.lock()->time * 10) / 10 : -1; };
  // The piece at 1.2 links to the one at 1.4, passing over its list neighbour at 1.3.
  EXPECT_FLOAT_EQ(time(notes[1]->next), 1.4f);
  EXPECT_FLOAT_EQ(time(notes[5]->next), 1.3f);
  EXPECT_FLOAT_EQ(time(notes[2]->prev), 1.8f);
  // The two ends of the chain: the hold's first piece has nothing before it, and the note at 1.3
  // has nothing after it although three notes follow it in the list.
  EXPECT_EQ(time(notes[0]->prev), -1);
  EXPECT_EQ(time(notes[2]->next), -1);
}

// One note of each side is needed: a swap that set both notes to the same side would pass with
// only one.
TEST_F(SkipstoneChart, SwappingTwiceRestoresEverySide) {
  SkipstoneLevelData* chart = NewChart();
  chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [[0, 1, 0]]},
                          {"mustHitSection": false, "sectionNotes": [[500, 2, 0]]})"));
  chart->SwapData();
  EXPECT_FALSE(chart->listNotesData[0]->mustHit);
  EXPECT_TRUE(chart->listNotesData[1]->mustHit);
  chart->SwapData();
  EXPECT_TRUE(chart->listNotesData[0]->mustHit);
  EXPECT_FALSE(chart->listNotesData[1]->mustHit);
}

TEST_F(SkipstoneChart, Song1GivesItsPlayerTilesAndItsHoldAsFivePieces) {
  SkipstoneLevelData* chart = NewChart();
  // Reads a shipped chart by name instead of text built here, so the counts below depend on that
  // chart's content.
  chart->Init("song1", "song1", nullptr);
  ASSERT_EQ(chart->loadReport.error, "");
  int player = 0, holdPieces = 0;
  for (const auto& n : chart->listNotesData) {
    if (!n->mustHit) continue;
    ++player;
    // Pieces are recognised by the whole hold's length of 1 s, which each of them carries, and by
    // a start no earlier than about 8.4 s. They were already counted as player tiles, so the five
    // are among the 17.
    if (std::fabs(n->length - 1.0f) < 1e-4f && n->time >= 8.39f) ++holdPieces;
  }
  EXPECT_EQ(player, 17);
  EXPECT_EQ(holdPieces, 5);
}

// Times are already in seconds here, unlike the section rows. The second group is an object, so
// its notes are taken from its values. A missing id or length reads as 0, a missing side as the
// opponent's and a null tag as empty. The tag "b1" is spelled like a key but must come through
// unchanged.
TEST_F(SkipstoneChart, CompactNotesKeepSecondsBothTagKeysAndTheirValues) {
  SkipstoneLevelData* chart = NewChart();
  chart->LoadV1(Compact(R"([{"h1": 1, "b1": 2.5, "n1": 0.1, "f1": true, "q1": "alt"}],
      {"a": {"note_id": 3, "start_time": 1, "note_tag": "b1"}, "b": {"start_time": 0.5, "note_tag": null}})"));
  ASSERT_EQ(chart->loadReport.error, "");
  std::vector<std::string> got;
  for (const auto& n : chart->listNotesData) got.push_back(Describe(*n));
  EXPECT_EQ(got, (std::vector<std::string>{"0.5 id 0 len 0 opponent tag ''", "1 id 3 len 0 opponent tag 'b1'",
                                           "2.5 id 1 len 0.1 player tag 'alt'"}));
  // Numbered and linked in the file's order, listed by time.
  EXPECT_EQ(chart->listNotesData[0]->index, 2);
  EXPECT_EQ(chart->listNotesData[2]->index, 0);
  // The note at 2.5 s is first in the file, so its next is the note at 1 s, which is earlier in
  // time.
  EXPECT_EQ(chart->listNotesData[2]->next.lock(), chart->listNotesData[1]);
}

TEST_F(SkipstoneChart, Song1EasyLoadsInSeconds) {
  SkipstoneLevelData* chart = NewChart();
  chart->Init("song1", "song1-easy", nullptr);
  ASSERT_EQ(chart->loadReport.error, "");
  ASSERT_FALSE(chart->listNotesData.empty());
  // Equal times are allowed, since notes may sound together.
  for (size_t i = 1; i < chart->listNotesData.size(); ++i)
    EXPECT_LE(chart->listNotesData[i - 1]->time, chart->listNotesData[i]->time);
  // Times left in milliseconds would run far past 60. The list was asserted not empty, so back()
  // is valid.
  EXPECT_LT(chart->listNotesData.back()->time, 60);
}

// The shipped charts read into tiles with nothing repaired or dropped.
TEST_F(SkipstoneChart, EveryShippedChartIsWithinTheRanges) {
  size_t read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ENGINE_CONTENT_DIR) / "Level")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    SkipstoneLevelData* chart = NewChart();
    // The file name without its extension is the name Init looks up.
    chart->Init("song", entry.path().stem().string(), nullptr);
    EXPECT_EQ(chart->loadReport.source, "resource");
    EXPECT_EQ(chart->loadReport.error, "");
    // The streamed message is evaluated only when the check fails, that is, when there is a
    // warning, so front() is not called on an empty list.
    EXPECT_TRUE(chart->loadReport.warnings.empty()) << chart->loadReport.warnings.front();
    EXPECT_FALSE(chart->listNotesData.empty());
    ++read;
  }
  // Without a minimum, a folder holding no charts would pass with nothing checked.
  EXPECT_GE(read, 7u);
}

// The flag beside each text picks the reader. The texts cover a root that is not an object, an id
// that is text, a length above the 3600000 ms limit in the only row, and a time that is text.
TEST_F(SkipstoneChart, ChartsThatFailLeaveNothing) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {R"([1, 2])", true},
      {Compact(R"([{"h1": "one", "b1": 1}])"), true},
      {Section(R"({"mustHitSection": true, "sectionNotes": [[0, 1, 100000000]]})"), false},
      {Section(R"({"mustHitSection": true, "sectionNotes": [["soon", 1, 0]]})"), false},
  };
  for (const auto& [text, compact] : cases) {
    SCOPED_TRACE(text);
    SkipstoneLevelData* chart = NewChart();
    if (compact)
      chart->LoadV1(text);
    else
      chart->LoadV2(text);
    EXPECT_NE(chart->loadReport.error, "");
    EXPECT_TRUE(chart->listNotesData.empty());
    EXPECT_FALSE(chart->HasNotes());
  }
  // Six holds of the longest length a note may have: 108,000 pieces.
  std::string rows = "[0, 1, 3600000]";
  // Five rows join the one already there. A single hold of this length loads, so it is the total
  // that is refused, not a row.
  for (int i = 0; i < 5; ++i) rows += ", [0, 1, 3600000]";
  SkipstoneLevelData* huge = NewChart();
  huge->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [)" + rows + "]}"));
  EXPECT_EQ(huge->loadReport.error, std::string(SkipstoneLevelData::kTooManyNotes));
}

// The bounded values of both readers, in and just out of range: the value
// read, or its repair with the one warning, or the tile dropped (and a chart
// left without tiles by them refused).
TEST_F(SkipstoneChart, BoundedValuesInAndJustOutOfRange) {
  // Warnings are compared whole and in order, so an empty list means that none may be given. An
  // empty expected string marks the hour-long hold, whose tiles are counted instead of listed.
  struct Case {
    const char* name;
    bool compact;
    std::string text;
    std::string expected;  // header values and tile times
    std::vector<std::string> warnings;
  };
  // A valid tile at 1 s goes into each compact case, because a chart whose tiles were all dropped
  // would be refused and its header values could not be checked.
  const std::string note = R"([{"h1": 1, "b1": 1, "f1": true}])";
  auto compact = [&](const std::string& header, const std::string& more = "") {
    return Compact(note + (more.empty() ? "" : ", [" + more + "]"), header);
  };
  auto section = [&](const std::string& header, const std::string& rows = "[1000, 1, 0]") {
    return Section(R"({"mustHitSection": true, "sectionNotes": [)" + rows + "]}", header);
  };
  // The upper limits are themselves allowed: 1000000 for the note count, 100 for speed and offset,
  // 3600 s for start. Replacements are fixed values, not the nearest limit: tempo 1001 becomes
  // 100, not 1000. A count out of range becomes 1, though a missing one stays 0. In the negative
  // id case a start of -5 would bring a warning if it were read, so the empty list proves the
  // order.
  const Case cases[] = {
      {"num_note at its top", true, compact(R"("bpm": 120, "e1": 1000000)"), "num_note 1000000 tempo 120 offset 0: 1", {}},
      {"num_note at int32's top", true, compact(R"("bpm": 120, "num_note": 2147483647)"), "num_note 1 tempo 120 offset 0: 1",
       {"Chart num_note 2147483647 replaced by 1"}},
      {"num_note below", true, compact(R"("bpm": 120, "num_note": -1)"), "num_note 1 tempo 120 offset 0: 1",
       {"Chart num_note -1 replaced by 1"}},
      {"speed_offset at its top", true, compact(R"("bpm": 120, "speed_offset": 100)"), "num_note 0 tempo 120 offset 100: 1", {}},
      {"speed_offset far beyond", true, compact(R"("bpm": 120, "speed_offset": 1e38)"), "num_note 0 tempo 120 offset 0: 1",
       {"Chart speed_offset 1e+38 replaced by 0"}},
      {"speed_offset below", true, compact(R"("bpm": 120, "speed_offset": -100.5)"), "num_note 0 tempo 120 offset 0: 1",
       {"Chart speed_offset -100.5 replaced by 0"}},
      {"compact tempo above", true, compact(R"("bpm": 1001)"), "num_note 0 tempo 100 offset 0: 1",
       {"Chart tempo 1001 replaced by 100"}},
      {"start at its top", true, compact(R"("bpm": 120)", R"({"b1": 3600})"), "num_note 0 tempo 120 offset 0: 1 3600", {}},
      {"start above", true, compact(R"("bpm": 120)", R"({"b1": 3600.5})"), "num_note 0 tempo 120 offset 0: 1",
       {"Chart start_time 3600.5 out of range: note dropped"}},
      {"length far beyond", true, compact(R"("bpm": 120)", R"({"b1": 2, "n1": 1e30})"), "num_note 0 tempo 120 offset 0: 1",
       {"Chart length 1e+30 out of range: note dropped"}},
      {"a negative id drops before its time is read", true, compact(R"("bpm": 120)", R"({"h1": -1, "b1": -5})"),
       "num_note 0 tempo 120 offset 0: 1", {}},
      {"speed at its top", false, section(R"("bpm": 120, "speed": 100)"), "num_note 0 tempo 120 offset 618.75: 1", {}},
      {"speed above", false, section(R"("bpm": 120, "speed": 1e6)"), "num_note 0 tempo 120 offset 0: 1",
       {"Chart speed 1e+06 replaced by 1"}},
      {"section tempo below", false, section(R"("bpm": 0, "speed": 1)"), "num_note 0 tempo 100 offset 0: 1",
       {"Chart tempo 0 replaced by 100"}},
      {"row time below", false, section(R"("bpm": 120, "speed": 1)", "[-1, 1, 0], [1000, 1, 0]"),
       "num_note 0 tempo 120 offset 0: 1", {"Chart sectionNotes time -1 out of range: note dropped"}},
      {"row length at its top", false, section(R"("bpm": 120, "speed": 1)", "[0, 1, 3600000]"), "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkipstoneLevelData* chart = NewChart();
    if (c.compact) {
      chart->LoadV1(c.text);
    } else {
      chart->LoadV2(c.text);
    }
    // A value out of range is repaired or dropped with a warning; it is not an error as long as a
    // tile remains.
    ASSERT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(chart->loadReport.warnings, c.warnings);
    if (c.expected.empty()) {
      // 3600000 ms at 200 ms a piece makes 18000.
      EXPECT_EQ(chart->listNotesData.size(), 18000u) << "an hour's hold cut into its pieces";
      continue;
    }
    std::ostringstream got;
    // Header values and times share one string, so a single comparison shows both. The stream's
    // default format gives the "618.75" and "3600" of the table.
    got << "num_note " << chart->numNote << " tempo " << chart->bpm << " offset " << chart->offsetSpeed << ":";
    for (float time : Times(*chart)) got << " " << time;
    EXPECT_EQ(got.str(), c.expected);
  }
  // Every tile out of range: refused, nothing kept.
  SkipstoneLevelData* refused = NewChart();
  // The only tile is dropped, so the range message becomes the chart's error and the refused flag
  // is set.
  refused->LoadV1(Compact(R"([{"h1": 1, "b1": 6.8e35}])"));
  EXPECT_EQ(refused->loadReport.error, "start_time 6.8e+35 out of range");
  EXPECT_TRUE(refused->loadReport.refused);
  EXPECT_TRUE(refused->listNotesData.empty());
}

// The offset is worked out from the repaired speed: 1 gives 0, whereas 0 put through the same
// relation would give -6.25.
TEST_F(SkipstoneChart, ASectionSpeedOfZeroReadsAsOne) {
  SkipstoneLevelData* chart = NewChart();
  chart->LoadV2(Section(R"({"mustHitSection": true, "sectionNotes": [[0, 1, 0]]})", R"("bpm": 120, "speed": 0)"));
  EXPECT_FLOAT_EQ(chart->offsetSpeed, 0);
  // Stops here if there is no warning, since front() on an empty vector is undefined.
  ASSERT_FALSE(chart->loadReport.warnings.empty());
  EXPECT_EQ(chart->loadReport.warnings.front(), "Chart speed 0 replaced by 1");
}

}  // namespace
