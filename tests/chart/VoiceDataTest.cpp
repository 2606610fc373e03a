// Finishing a chart for its stage: the note mapping applied to the working
// notes, and the voice marks of a voice chart taken from the main chart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelDataTestSupport.h"
#include "app/PlayStateFixture.h"
#include "chart/LevelData.h"
#include "chart/NoteMappingData.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/MapData.h"

namespace {

using chart_test::NewChart;

// A compact chart of notes {time, player side, midi, id}.
struct N {
  float time;
  bool player = false;
  int midi = 0;
  int id = 0;
};

std::string Chart(const std::vector<N>& notes, int tempo = 120) {
  std::ostringstream out;
  out << R"({"bpm": )" << tempo << R"(, "track_1": [{"notes": [[)";
  for (size_t i = 0; i < notes.size(); ++i)
    out << (i ? ", " : "") << R"({"b1": )" << notes[i].time << R"(, "f1": )" << (notes[i].player ? "true" : "false")
        << R"(, "midi": )" << notes[i].midi << R"(, "h1": )" << notes[i].id << "}";
  out << "]]}]}";
  return out.str();
}

LevelData* Load(const std::vector<N>& notes, int tempo = 120) {
  LevelData* chart = NewChart();
  chart->LoadV1(Chart(notes, tempo));
  EXPECT_EQ(chart->loadReport.error, "");
  return chart;
}

// "bf" or "op" per voice note, "??" when a note has neither or both marks.
std::vector<std::string> Marks(const LevelData::NoteList& notes) {
  std::vector<std::string> out;
  for (const auto& n : notes) out.push_back(n->isBfVoice == n->isOpVoice ? "??" : (n->isBfVoice ? "bf" : "op"));
  return out;
}

class VoiceMarks : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine app;
  LevelController* play = play_state_test::MakePlayState(play_state_test::MakeWeeks(1, 1));
  MapData* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  // At 120 bpm a beat is 0.5 s, so the default windows reach 0.25 s to each
  // side: (1.75, 2.25) around the opponent's note and (2.75, 3.25) around
  // the player's. Voice notes sit on both edges and inside.
  LevelData* main = Load({{2, false}, {3, true}});
  LevelData* voice = Load({{1.75f}, {1.8f}, {2.25f}, {2.75f}, {2.8f}, {3.25f}});
};

TEST_F(VoiceMarks, ANoteOnAWindowEdgeIsOutsideIt) {
  voice->PrepareVoiceData(*main, stage);
  EXPECT_EQ(Marks(voice->boxes), (std::vector<std::string>{"bf", "op", "op", "op", "bf", "bf"}));
  EXPECT_EQ(Marks(main->boxes), (std::vector<std::string>{"op", "bf"}));
}

TEST_F(VoiceMarks, TheSwapInvertsTheMarksFromWindows) {
  play->isSwapCharacter = true;
  voice->PrepareVoiceData(*main, stage);
  // The first note, before every window, is still the player's by default.
  EXPECT_EQ(Marks(voice->boxes), (std::vector<std::string>{"bf", "bf", "bf", "bf", "op", "op"}));
  EXPECT_EQ(Marks(main->boxes), (std::vector<std::string>{"bf", "op"}));
}

TEST_F(VoiceMarks, WithoutWindowsEveryVoiceNoteIsThePlayers) {
  struct Case {
    const char* name;
    std::vector<N> main;
    float before;
    float after;
    bool withStage;
  };
  const Case cases[] = {
      {"empty main chart", {}, 0.5f, 0.5f, true},
      {"windows of width 0", {{2, false}, {3, false}}, 0, 0, true},
      {"no stage", {{2, false}, {3, false}}, 0.5f, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage->voiceBpmBefore = c.before;
    stage->voiceBpmAfter = c.after;
    LevelData* chart = Load(c.main);
    LevelData* sung = Load({{1.8f}, {2}, {3}, {3.1f}});
    sung->PrepareVoiceData(*chart, c.withStage ? stage : nullptr);
    EXPECT_EQ(Marks(sung->boxes), (std::vector<std::string>{"bf", "bf", "bf", "bf"}));
  }
}

TEST_F(VoiceMarks, LaterWindowsWinAndWiderWindowsComeFromTheStage) {
  stage->voiceBpmBefore = 2;  // 1 s before
  stage->voiceBpmAfter = 1;   // 0.5 s after
  LevelData* chart = Load({{2, false}, {2.5f, true}});
  LevelData* sung = Load({{1.2f}, {2.2f}, {2.9f}, {3.1f}});
  sung->PrepareVoiceData(*chart, stage);
  // 1.2 is only in the first window, 2.2 in both (the later one wins), 2.9
  // in the second, 3.1 after both.
  EXPECT_EQ(Marks(sung->boxes), (std::vector<std::string>{"op", "bf", "bf", "bf"}));
}

TEST_F(VoiceMarks, AveragesAreIntegerPerSide) {
  LevelData* chart = Load({{1, true}, {3, false}});
  LevelData* sung = Load({{1, false, 60}, {1.1f, false, 61}, {3, false, 50}, {3.1f, false, 53}, {3.2f, false, 52}});
  sung->PrepareVoiceData(*chart, stage);
  EXPECT_EQ(sung->numBfMidi, 2);
  EXPECT_EQ(sung->averageBfMidi, 60);  // 121 / 2
  EXPECT_EQ(sung->numOpMidi, 3);
  EXPECT_EQ(sung->averageOpMidi, 51);  // 155 / 3

  LevelData* players = Load({{1, true}});
  LevelData* only = Load({{1, false, 70}, {1.1f, false, 71}});
  only->PrepareVoiceData(*players, stage);
  EXPECT_EQ(only->averageBfMidi, 70);
  EXPECT_EQ(only->averageOpMidi, 0);
  EXPECT_EQ(only->numOpMidi, 0);
}

// The mapping of a stage applied by ProcessData.
std::shared_ptr<NoteMappingItem> Item(int id, int mappingId, int mappingNoteType = 0, std::string mappingTag = "") {
  auto item = std::make_shared<NoteMappingItem>();
  item->id = id;
  item->mappingId = mappingId;
  item->mappingNoteType = mappingNoteType;
  item->mappingTag = std::move(mappingTag);
  return item;
}

TEST(ProcessData, MapsWorkingNotesByTheirParsedIdentity) {
  engine::testing::HeadlessEngine app;
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  auto mapping = std::make_shared<NoteMappingData>();
  mapping->list = {Item(1, 2, 0, "mapped"), Item(2, 3, -1)};
  stage->noteMappingData = mapping;
  LevelData* chart = NewChart();
  chart->mapData = engine::Ref<MapData>(stage);
  chart->LoadV1(Chart({{1, true, 0, 1}, {2, true, 0, 2}, {3, true, 0, 5}}));

  auto working = chart->boxes;
  EXPECT_EQ(working[0]->note_id, 2);
  EXPECT_EQ(working[0]->note_tag, "mapped");
  EXPECT_TRUE(working[0]->isMapped);
  EXPECT_EQ(working[0]->mappingItem, mapping->list[0]);
  EXPECT_EQ(working[1]->note_id, 3);
  EXPECT_TRUE(working[1]->isSkip);
  EXPECT_FALSE(working[2]->isMapped);
  EXPECT_EQ(chart->boxesOriginal[0]->note_id, 1);  // the parsed note is left alone

  // Running it again looks up the parsed id 1 again, not the mapped 2, and
  // passes over notes already handed out.
  working[2]->isGenerate = true;
  mapping->listRuntime = {Item(5, 7), Item(1, 0)};
  chart->ProcessData();
  EXPECT_EQ(working[0]->note_id, 0);
  EXPECT_EQ(working[0]->mappingItem, mapping->listRuntime[1]);
  EXPECT_EQ(working[1]->note_id, 3);
  EXPECT_EQ(working[2]->note_id, 5);
  EXPECT_FALSE(working[2]->isMapped);
}

TEST(ProcessData, LeavesAChartWithoutStageOrMappingAsBuilt) {
  engine::testing::HeadlessEngine app;
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  for (bool withStage : {false, true}) {
    LevelData* chart = NewChart();
    if (withStage) chart->mapData = engine::Ref<MapData>(stage);
    chart->LoadV1(Chart({{1, true, 0, 1}}));
    chart->ProcessData();
    EXPECT_EQ(chart_test::Describe(chart->boxes), chart_test::Describe(chart->boxesOriginal));
    EXPECT_FALSE(chart->boxes[0]->isMapped);
  }
  // A stage that is gone counts as none.
  auto mapping = std::make_shared<NoteMappingData>();
  mapping->list = {Item(1, 2)};
  stage->noteMappingData = mapping;
  LevelData* chart = NewChart();
  chart->mapData = engine::Ref<MapData>(stage);
  chart->LoadV1(Chart({{1, true, 0, 1}}));
  ASSERT_EQ(chart->boxes[0]->note_id, 2);
  engine::DestroyImmediate(stage->gameObject());
  chart->boxes[0]->note_id = 1;
  chart->ProcessData();
  EXPECT_EQ(chart->boxes[0]->note_id, 1);
}

}  // namespace
