// The chart-event runner: how note events expand into records, when a
// record is due (times, steps and beats, over the chart's tempo intervals),
// the order records fire in, the game states it fires in, and skipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventBusFixture.h"
#include "GameplayTestSupport.h"
#include "MusicFixture.h"
#include "chart/LevelData.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/ChartEventType.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"

namespace {

using engine::testing::HeadlessEngine;
using gameplay_test::EventBusFixture;
using gameplay_test::MusicFixture;
using Point = GameEventPoint;
using State = GameController::GameState;

constexpr double kFrame = 1.0 / 60;

// A game on the music clock (120 bpm) with a bus and a runner.
struct Runner {
  // The clock fixture is built from the app, and it is declared ahead of the bus and runner, so it
  // is constructed before them and destroyed after them.
  explicit Runner(HeadlessEngine& app) : music(app) {}
  // Registers one item for the music-trigger point and then adds its moments, which may mix times,
  // steps and beats. The label is what turns up in events.fired when the item's callbacks run, so
  // tests compare labels rather than ids.
  std::shared_ptr<Kovra::NoteEventItem> Add(int id, const std::string& label, std::vector<float> times,
                                            std::vector<int> steps = {}, std::vector<int> beats = {}) {
    auto item = events.Add(Point::DATA_MUSIC_TRIGGER, id, "", true, label);
    for (float time : times) item->AddTime(time);
    for (int step : steps) item->AddCurStep(step);
    for (int beat : beats) item->AddCurBeat(beat);
    return item;
  }
  DataEventHandler& runner() { return *events.runner; }
  MusicFixture music;
  EventBusFixture events;
};

TEST(ChartEventRunner, NoteEventsKeepTheirMomentsAscendingOnceEachAndExpandTimesThenStepsThenBeats) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  // Each list is cleaned as it is filled: the second 2 and the second 8 are dropped, and so are
  // the negative time, step 0 and beat -3. The order of adding does not matter, since 8 before 4
  // still reads back as 4, 8.
  auto item = r.Add(1, "A", {2, 2, 0.5f, -1}, {0, 8, 4, 8}, {-3, 3});
  EXPECT_EQ(item->startTimes, (std::vector<float>{0.5f, 2}));
  EXPECT_EQ(item->curSteps, (std::vector<int>{4, 8}));
  EXPECT_EQ(item->curBeats, (std::vector<int>{3}));
  // Two times, two steps and one beat become five records. A record carries one kind of moment and
  // leaves the other two fields at 0, so 0 in a field means that it is not used.
  r.runner().ExportNoteEventData();
  std::vector<std::string> moments;
  for (const NoteEventData& record : r.runner().listNoteEventsDataRuntime)
    moments.push_back(std::to_string(record.startTime) + "/" + std::to_string(record.curStep) + "/" +
                      std::to_string(record.curBeat));
  EXPECT_EQ(moments, (std::vector<std::string>{"0.500000/0/0", "2.000000/0/0", "0.000000/4/0", "0.000000/8/0",
                                               "0.000000/0/3"}));
}

TEST(ChartEventRunner, ARecordFiresOnceTheMomentIsStrictlyPassedAndAStartTimeOfZeroNever) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  r.Add(1, "at 10 s", {10});
  // Steps and beats are compared as whole counts. At 3.1 s the step count is 24.8, cut to 24,
  // which does not exceed 24; at 3.125 s it reads 25 and the record fires. The beat record waits
  // in the same way until the count reads 7.
  r.Add(2, "at step 24", {}, {24});
  r.Add(3, "at beat 6", {}, {}, {6});
  r.Add(4, "at 0 s", {0});
  struct Frame {
    float time;
    std::vector<std::string> fired;  // by the end of this call
  };
  // At 120 bpm step 24 and beat 6 are 3.0 s; step 25 is 3.125 s, beat 7 3.5 s.
  const Frame frames[] = {{3.0f, {}},
                          {3.1f, {}},
                          {3.125f, {"at step 24"}},
                          {3.5f, {"at step 24", "at beat 6"}},
                          {10.0f, {"at step 24", "at beat 6"}},
                          {10.01f, {"at step 24", "at beat 6", "at 10 s"}},
                          {100.0f, {"at step 24", "at beat 6", "at 10 s"}}};
  // The fired list is cumulative and one runner serves all the rows, so a repeated row also shows
  // that a record does not fire a second time. The records are expanded without a separate export
  // call.
  for (const Frame& frame : frames) {
    r.runner().TriggerEvent(frame.time);
    EXPECT_EQ(r.events.fired, frame.fired) << "at " << frame.time;
  }
}

TEST(ChartEventRunner, RecordsDueInOneFrameFireInListOrder) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  auto a = r.Add(1, "A", {5, 20});
  // B's moment lies between the two of A. Firing by time would give A, B, A, while walking the
  // list gives A, A, B.
  r.Add(2, "B", {7});
  // Both records of A fire A; which of them fired shows in the records.
  std::vector<float> order;
  // Runs once for each firing of A and collects start times of A's records that are newly marked.
  // Two entries are reached only if a record is already marked when its callback runs; marking
  // afterwards would leave the second one unseen.
  a->onTrigger.AddListener([&] {
    for (const NoteEventData& record : r.runner().listNoteEventsDataRuntime)
      if (record.isTrigger && record.id == 1 && std::find(order.begin(), order.end(), record.startTime) == order.end())
        order.push_back(record.startTime);
  });
  r.runner().TriggerEvent(4);
  EXPECT_TRUE(r.events.fired.empty());
  r.runner().TriggerEvent(21);
  EXPECT_EQ(r.events.fired, (std::vector<std::string>{"A", "A", "B"}));
  EXPECT_EQ(order.size(), 2u);
}

TEST(ChartEventRunner, StepsAndBeatsCountFromTheCoveringTempoIntervalAtTheMusicsTempo) {
  HeadlessEngine app(kFrame);
  MusicFixture music(app);
  // Three seconds at 120 bpm are 6 beats, and a beat has 4 steps, which gives 24.
  EXPECT_EQ(DataEventHandler::GetCurStepByTime(3.0f, 120), 24) << "no chart: counted from 0";
  EXPECT_EQ(DataEventHandler::GetCurBeatByTime(3.0f, 120), 6);
  // 120 bpm, 150 from the note at 8 s, 180 from the one at 16 s: the
  // intervals [0, 8) and [8, 16); nothing covers the time after 16 s.
  music.Load(R"({"bpm": 120, "e1": 3, "g1": [{"o1": [[{"b1": 1, "n1": 0, "h1": 0, "f1": true}],
                 [{"b1": 8, "n1": 0, "h1": 1, "f1": true, "bpm": 150}],
                 [{"b1": 16, "n1": 0, "h1": 1, "f1": true, "bpm": 180}]]}]})",
             20);
  const LevelData* chart = music.clock->levelData.get();
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->listBPMChanged.size(), 2u);
  const BPMInfo& second = chart->listBPMChanged[1];
  ASSERT_FLOAT_EQ(second.startTime, 8);
  // 8 s at 120 bpm: 16 beats, 64 steps.
  EXPECT_EQ(second.curStepAtStartTime, 64);
  EXPECT_EQ(second.curBeatAtStartTime, 16);
  struct Case {
    float time;
    int bpm;
    int step, beat;
  };
  // The interval supplies only the starting counts, and the tempo comes from the caller. At 10 s,
  // 2 s have passed since 8 s: 150 bpm adds 5 beats and 20 steps, while 100 bpm adds 3.33 beats
  // and 13.33 steps, cut to 3 and 13. At 17 s no interval applies, so 180 bpm counts from 0: 51
  // beats, 204 steps.
  const Case cases[] = {{3.0f, 120, 24, 6},
                        {10.0f, 150, 64 + 20, 16 + 5},
                        {10.0f, 100, 64 + 13, 16 + 3},
                        {17.0f, 180, 204, 51}};
  for (const Case& c : cases) {
    EXPECT_EQ(DataEventHandler::GetCurStepByTime(c.time, c.bpm), c.step) << c.time << " s at " << c.bpm;
    EXPECT_EQ(DataEventHandler::GetCurBeatByTime(c.time, c.bpm), c.beat) << c.time << " s at " << c.bpm;
  }
}

TEST(ChartEventRunner, NothingFiresOutsidePlayAndWhatBecameDueFiresInListOrderOnTheFirstPlayingFrame) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  r.Add(1, "A", {5});
  r.Add(2, "B", {3});
  r.music.Load(gameplay_test::Chart(120, {{30}}), 40);
  r.music.clock->PlayMusic();
  // Six seconds is past both moments, so the game state alone holds the records back during the
  // loop.
  r.music.clock->SetTimePlayMusic(6);
  for (State state : {State::PREPARING, State::PAUSE, State::GAME_OVER}) {
    r.music.game->SetGameState(state);
    app.RunFrames(3);
    EXPECT_TRUE(r.events.fired.empty()) << GameController::GameStateName(state);
  }
  r.music.game->SetGameState(State::PLAYING);
  app.RunFrame();
  EXPECT_EQ(r.events.fired, (std::vector<std::string>{"A", "B"}));
}

TEST(ChartEventRunner, SkippedRecordsNeverFireAndAskNothing) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  // The three moments, 30 s, 59.5 s and 50 s, all lie before the skip target of 60 s, so this item
  // must stay silent for good, whichever kind of moment it uses.
  r.Add(1, "before", {30, 59.5f}, {}, {100});  // beat 100 is 50 s
  r.Add(2, "after", {61});
  engine::Destroy(r.events.bus->gameObject());
  app.RunFrame();
  r.runner().SkipEventToTime(60);  // also without a bus
  auto* bus = engine::GameObject::New("Bus2")->AddComponent<Kovra::EventHandler>();
  // The new bus shares the same items, so their callbacks still write to the fixture's fired list.
  // Had the skip merely postponed records, the call at 100 s would fire them here.
  bus->noteEvents = r.runner().listNoteEvents;
  r.runner().TriggerEvent(100);
  EXPECT_EQ(r.events.fired, std::vector<std::string>{"after"});
}

TEST(ChartEventRunner, ARecordNoDataEventFitsIsMarkedAndDoesNothing) {
  HeadlessEngine app(kFrame);
  Runner r(app);
  // The item is tied to a point other than the data events. It still expands into a record, and
  // that record is used up when due, so the runner does not come back to it on later calls.
  r.events.Add(Point::MISS_NOTE, 1, "", true, "miss")->AddTime(2);
  r.runner().TriggerEvent(3);
  ASSERT_EQ(r.runner().listNoteEventsDataRuntime.size(), 1u);
  EXPECT_TRUE(r.runner().listNoteEventsDataRuntime[0].isTrigger);
  EXPECT_TRUE(r.events.fired.empty());
}

TEST(ChartEventRunner, AnEventNameGivesItsEffectOnlyInTheTypesOwnWordsAndOtherwiseRunsOnlyItsCallbacks) {
  struct Case {
    const char* name;
    ChartEventType type;
  };
  // Spaces and underscores are interchangeable, but case counts and a partial name is not enough.
  // An unmatched name gives None, and the item keeps the text it was given.
  const Case cases[] = {{"Add Camera Zoom", ChartEventType::Add_Camera_Zoom},
                        {"Add_Camera_Zoom", ChartEventType::Add_Camera_Zoom},
                        {"add camera zoom", ChartEventType::None},
                        {"Zoom", ChartEventType::None},
                        {"Set Cam Zoom", ChartEventType::Set_Cam_Zoom}};
  for (const Case& c : cases) {
    Kovra::NoteEventItem item(1, "", c.name, "", "", "", true, Point::DATA_MUSIC_TRIGGER, 1);
    EXPECT_EQ(item.triggerType, c.type) << c.name;
    EXPECT_EQ(item.name, c.name);
  }
  HeadlessEngine app(kFrame);
  Runner r(app);
  // "Zoom" maps to None, so there is no effect to run, yet the item is still delivered and its
  // callback fires.
  r.events.Add(Point::DATA_MUSIC_TRIGGER, 1, "", true, "zoom", "Zoom")->AddTime(1);
  r.runner().TriggerEvent(2);
  EXPECT_EQ(r.events.fired, std::vector<std::string>{"zoom"});
}

}  // namespace
