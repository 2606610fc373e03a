// The working list built from the parsed notes: tempo intervals, side
// conversion, copies, and the queries play makes (GetNextNote,
// CaculateMidi, TimePerBeat).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MapData.h"

namespace {

using chart_test::NewChart;

// A compact chart whose notes are given as {start_time, bpm, note_id,
// mustHitSection, midi}.
struct N {
  // The defaults describe an opponent note with id 0 that changes no tempo, so a test spells out
  // only the fields it is about.
  float time;
  int bpm = -1;
  int id = 0;
  bool player = false;
  int midi = 0;
};

// Puts all notes into a single group of a single track, in the order given. An empty list yields
// an empty group, which is still valid JSON and loads as a chart without notes.
std::string Chart(int baseTempo, const std::vector<N>& notes) {
  std::ostringstream out;
  out << R"({"bpm": )" << baseTempo << R"(, "track_1": [{"notes": [[)";
  for (size_t i = 0; i < notes.size(); ++i) {
    const N& n = notes[i];
    // The comma goes before every note but the first, because JSON allows none after the last.
    out << (i ? ", " : "") << R"({"b1": )" << n.time << R"(, "bpm": )" << n.bpm << R"(, "h1": )" << n.id
        << R"(, "f1": )" << (n.player ? "true" : "false") << R"(, "midi": )" << n.midi << "}";
  }
  out << "]]}]}";
  return out.str();
}

// Turns each interval into one line, so a mismatch prints readable text. The step and beat are the
// counts reached at the interval's start, not its length.
std::vector<std::string> Intervals(const LevelData& chart) {
  std::vector<std::string> lines;
  for (const BPMInfo& b : chart.listBPMChanged) {
    std::ostringstream out;
    out << "[" << b.startTime << ", " << b.endTime << ") " << b.fromBpm << "->" << b.toBpm << " step "
        << b.curStepAtStartTime << " beat " << b.curBeatAtStartTime;
    lines.push_back(out.str());
  }
  return lines;
}

// Each note with a positive tempo closes an interval at its own time, and the next one starts
// there with the new tempo. Steps are quarter beats, and both counts add up from one interval to
// the next.
TEST(TempoIntervals, FollowEachOtherWithWholeStepsAndBeats) {
  engine::testing::HeadlessEngine app;
  struct Case {
    const char* name;
    int base;
    std::vector<N> notes;
    std::vector<std::string> expected;
  };
  // First case: 10 seconds at 120 make 20 beats or 80 steps, then 10 seconds at 150 add 25 beats
  // and 100 steps, giving 45 and 180. In the fractions case 0.1 seconds at 100 is two thirds of a
  // step, cut to 0 each time; uncut, two segments would make 1.
  const Case cases[] = {
      {"three changes", 120, {{10, 150}, {20, 90}, {25, 100}, {30}},
       {"[0, 10) 120->150 step 0 beat 0", "[10, 20) 150->90 step 80 beat 20", "[20, 25) 90->100 step 180 beat 45"}},
      {"change at time 0", 120, {{0, 140}, {4, 70}}, {"[0, 0) 120->140 step 0 beat 0", "[0, 4) 140->70 step 0 beat 0"}},
      {"two changes at one time", 100, {{3, 130}, {3, 160}, {5, 80}},
       {"[0, 3) 100->130 step 0 beat 0", "[3, 3) 130->160 step 20 beat 5", "[3, 5) 160->80 step 20 beat 5"}},
      {"fractions are cut per segment", 100, {{0.1f, 100}, {0.2f, 100}, {0.3f, 100}},
       {"[0, 0.1) 100->100 step 0 beat 0", "[0.1, 0.2) 100->100 step 0 beat 0", "[0.2, 0.3) 100->100 step 0 beat 0"}},
      {"no change", 120, {{1}, {2, 0}, {3, -1}}, {}},
      // Tempos and times out of range never reach the intervals: the
      // tempos are the base tempo, the notes are dropped.
      {"far apart times and huge tempos are held to their ranges first", 1000000,
       {{0, 1000000}, {3e30f, 1000000}, {3.1e30f, 5}}, {"[0, 0) 100->100 step 0 beat 0"}},
      {"the longest chart at the highest tempo counts whole steps", 1000, {{0, 1000}, {3600, 1000}, {3600, 5}},
       {"[0, 0) 1000->1000 step 0 beat 0", "[0, 3600) 1000->1000 step 0 beat 0",
        "[3600, 3600) 1000->5 step 240000 beat 60000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    chart->LoadV1(Chart(c.base, c.notes));
    // ASSERT stops at a chart that did not load, because its intervals would tell nothing about
    // the calculation.
    ASSERT_EQ(chart->loadReport.error, "");
    EXPECT_EQ(Intervals(*chart), c.expected);
  }
}

// The interval list carries on across loads. The second chart's change starts from the time 10 and
// tempo 150 where the first list ended, not from 0 and its own base tempo of 60.
TEST(TempoIntervals, ASecondLoadAppendsToTheFirst) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->Init(chart_test::Text("a", Chart(120, {{10, 150}})));
  chart->Init(chart_test::Text("b", Chart(60, {{4, 90}})));
  EXPECT_EQ(Intervals(*chart),
            (std::vector<std::string>{"[0, 10) 120->150 step 0 beat 0", "[10, 4) 150->90 step 80 beat 20"}));
}

TEST(WorkingList, HoldsCopiesThatShareTheMappingItem) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Chart(120, {{1, -1, 5, true}, {2, -1, 6}}));
  ASSERT_EQ(chart->boxes.size(), 2u);
  // The two lists hold different objects with equal fields, so play can change a working note and
  // leave the parsed one as it was.
  EXPECT_NE(chart->boxes[0], chart->boxesOriginal[0]);
  EXPECT_EQ(chart_test::Describe(chart->boxes), chart_test::Describe(chart->boxesOriginal));

  auto item = std::make_shared<NoteMappingItem>();
  chart->boxesOriginal[0]->mappingItem = item;
  // Copying duplicates the plain fields but only the pointer to the mapping item. Changes to side,
  // id and flag stay with the copy, while both notes go on using one item.
  BoxBaseData copy(*chart->boxesOriginal[0]);
  copy.mustHitSection = false;
  copy.note_id = 9;
  copy.isGenerate = true;
  EXPECT_TRUE(chart->boxesOriginal[0]->mustHitSection);
  EXPECT_EQ(chart->boxesOriginal[0]->note_id, 5);
  EXPECT_FALSE(chart->boxesOriginal[0]->isGenerate);
  EXPECT_EQ(copy.mappingItem, item);

  // A note handed out keeps living after its list is rebuilt.
  auto handedOut = chart->boxes[0];
  // Loading again replaces the contents of the list. The note taken out before stays valid because
  // its shared pointer still owns it.
  chart->LoadV1(Chart(120, {}));
  EXPECT_EQ(handedOut->note_id, 5);
}

// The ids sit on both sides of the range: 3 and 8 must stay where they are, and 4, 6 and 7 may
// move. Each switch covers one direction.
TEST(SideConversion, MovesOnlyIdsFourToSevenAndOnlyWithAMapping) {
  engine::testing::HeadlessEngine app;
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  const std::vector<N> notes = {{1, -1, 6, true}, {2, -1, 6, false}, {3, -1, 3, true},
                                {4, -1, 8, false}, {5, -1, 7, true}, {6, -1, 4, false}};
  struct Case {
    const char* name;
    bool withMapping;
    bool bfToOp;
    bool opToBf;
    std::vector<bool> sides;  // player's side after loading, in note order
  };
  // With both switches on, a note moves once: the player's 6 goes to the opponent and is not
  // brought back by the second rule, while the opponent's 6 goes the other way.
  const Case cases[] = {
      {"no mapping asset", false, true, true, {true, false, true, false, true, false}},
      {"both switches", true, true, true, {false, true, true, false, false, true}},
      {"player to opponent", true, true, false, {false, false, true, false, false, false}},
      {"opponent to player", true, false, true, {true, true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mapping = std::make_shared<NoteMappingData>();
    mapping->isConvertBfToOpId4_7 = c.bfToOp;
    mapping->isConvertOpToBfId4_7 = c.opToBf;
    stage->noteMappingData = c.withMapping ? mapping : nullptr;
    LevelData* chart = NewChart();
    // The stage has to be set before the load, since the sides are converted while the notes are
    // being read.
    chart->mapData = engine::Ref<MapData>(stage);
    chart->LoadV1(Chart(120, notes));
    std::vector<bool> parsed, working;
    // Both lists are compared because the conversion shows in the parsed notes too, not just in
    // the working copies.
    for (const auto& n : chart->boxesOriginal) parsed.push_back(n->mustHitSection);
    for (const auto& n : chart->boxes) working.push_back(n->mustHitSection);
    EXPECT_EQ(parsed, c.sides);
    EXPECT_EQ(working, c.sides);
  }
}

// A note is due once its start time is at or below the time asked for. lastNoteIndex remembers the
// last note handed out, and the search goes on behind it.
TEST(GetNextNote, HandsOutEachDueNoteOnceAndEqualTimesTogether) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Chart(120, {{1, -1, 0}, {2, -1, 1}, {2, -1, 2}, {3, -1, 3}, {4, -1, 4}}));
  auto ids = [](const LevelData::NoteList& notes) {
    std::vector<int> out;
    for (const auto& n : notes) out.push_back(n->note_id);
    return out;
  };
  EXPECT_EQ(ids(chart->GetNextNote(0.5f)), std::vector<int>{});
  // Time 2 takes in both notes that start exactly at 2, so three ids come back at once and the
  // cursor stands at index 2.
  EXPECT_EQ(ids(chart->GetNextNote(2)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ids(chart->GetNextNote(2)), std::vector<int>{});
  EXPECT_EQ(ids(chart->GetNextNote(1)), std::vector<int>{});  // time running back
  EXPECT_EQ(chart->lastNoteIndex, 2);
  // A generated note is passed over without moving the cursor; once a
  // later note is returned it is never looked at again.
  chart->boxes[3]->isGenerate = true;
  EXPECT_EQ(ids(chart->GetNextNote(3.5f)), std::vector<int>{});
  EXPECT_EQ(chart->lastNoteIndex, 2);
  // Note 4 is returned and moves the cursor past index 3. Clearing the flag of note 3 afterwards
  // does not bring it back.
  EXPECT_EQ(ids(chart->GetNextNote(10)), std::vector<int>{4});
  chart->boxes[3]->isGenerate = false;
  EXPECT_EQ(ids(chart->GetNextNote(10)), std::vector<int>{});

  LevelData* empty = NewChart();
  empty->LoadV1(Chart(120, {}));
  EXPECT_TRUE(empty->GetNextNote(100).empty());
}

TEST(GetNextNote, ReturnsTheSharedWorkingNotes) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Chart(120, {{1}}));
  auto due = chart->GetNextNote(1);
  ASSERT_EQ(due.size(), 1u);
  // The flag is set through the returned list and read back through the chart's own. If copies
  // were handed out, GetNextNote could not see that a note had been marked.
  due[0]->isGenerate = true;
  EXPECT_TRUE(chart->boxes[0]->isGenerate);
}

// A note's lane becomes the remainder of its pitch divided by 4, so 61 gives 1 and 62 gives 2.
// Counts and averages are kept apart for player and opponent.
TEST(CaculateMidi, RewritesLanesFromPitchesAndAveragesEachSide) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  chart->LoadV1(Chart(120, {{1, -1, 7, true, 61}, {2, -1, 7, true, 0}, {3, -1, 7, true, 62}, {4, -1, 0, false, 50},
                            {5, -1, 0, false, 53}}));
  // A compact chart's keys are 0 to 127; a section chart's note id stands in
  // for its key and may be negative.
  chart->boxes[1]->midi = -5;
  chart->CaculateMidi();
  std::vector<int> ids, originalIds;
  for (const auto& n : chart->boxes) ids.push_back(n->note_id);
  for (const auto& n : chart->boxesOriginal) originalIds.push_back(n->note_id);
  // The remainder keeps the sign of the pitch: -5 gives -1 and not 3. The parsed notes keep the
  // ids they were loaded with.
  EXPECT_EQ(ids, (std::vector<int>{1, -1, 2, 2, 1}));
  EXPECT_EQ(originalIds, (std::vector<int>{7, 7, 7, 0, 0}));
  EXPECT_EQ(chart->numBfMidi, 3);
  EXPECT_EQ(chart->averageBfMidi, 39);  // 118 / 3, truncated
  EXPECT_EQ(chart->numOpMidi, 2);
  // The opponent's pitches 50 and 53 add up to 103, and half of that is cut to 51.
  EXPECT_EQ(chart->averageOpMidi, 51);

  LevelData* players = NewChart();
  players->LoadV1(Chart(120, {{1, -1, 0, true, 60}}));
  players->CaculateMidi();
  EXPECT_EQ(players->averageBfMidi, 60);
  // A side without notes has nothing to divide by, so its average has to stay 0.
  EXPECT_EQ(players->averageOpMidi, 0);
  EXPECT_EQ(players->numOpMidi, 0);
}

TEST(TimePerBeat, IsTheBaseTempoBeat) {
  engine::testing::HeadlessEngine app;
  LevelData* chart = NewChart();
  // The note at time 5 changes the tempo to 60, yet a beat stays 60 / 120 = 0.5 seconds, because
  // TimePerBeat uses the chart's base tempo alone.
  chart->LoadV1(Chart(120, {{5, 60}}));
  EXPECT_FLOAT_EQ(chart->TimePerBeat(), 0.5f);
}

// The beat clock divides by the tempo from the first frame on, before and
// whatever a load gives.
TEST(TimePerBeat, AFreshAndAFailedChartBeatAtTheBaseTempo) {
  engine::testing::HeadlessEngine app;
  const float baseBeat = 60.0f / LevelData::kBaseTempo;
  LevelData* fresh = NewChart();
  EXPECT_EQ(fresh->bpm, LevelData::kBaseTempo);
  EXPECT_FLOAT_EQ(fresh->TimePerBeat(), baseBeat);

  struct Failure {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // their chart as an argument.
    void (*load)(LevelData&);
  };
  const Failure failures[] = {
      {"compact text that is no JSON", [](LevelData& c) { c.LoadV1("{\"bpm\": "); }},
      {"section chart without a song", [](LevelData& c) { c.LoadV2(R"({"sectionNotes": []})"); }},
      {"no text asset", [](LevelData& c) { c.Init(std::shared_ptr<engine::TextAsset>()); }},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    LevelData* chart = NewChart();
    // A good load at 240 comes first, so the failing one has a tempo to clear away. On a new chart
    // the base tempo would be there already and the check would prove nothing.
    chart->LoadV1(Chart(240, {{1}}));
    ASSERT_EQ(chart->bpm, 240);
    f.load(*chart);
    EXPECT_FALSE(chart->loadReport.ok());
    EXPECT_EQ(chart->bpm, LevelData::kBaseTempo);
    EXPECT_FLOAT_EQ(chart->TimePerBeat(), baseBeat);
    EXPECT_GT(chart->TimePerBeat(), 0.0f);
  }
}

}  // namespace
