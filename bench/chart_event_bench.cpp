// Chart-event dispatch over a long chart, headless: a 300 s chart of 2,000
// records (500 note events of four moments each: seconds, 16th-note steps
// and beats mixed) over three tempo intervals, on a bus of those 500 note
// events, with a running game controller to hand fired events to.
//
// BM_DispatchFrame: one pass over the chart at 1/60 s a frame, each frame
// one TriggerEvent at its music time. Reports `us_per_frame` (should be
// under 10) and `allocs_per_quiet_frame`, the heap allocations of frames in
// which nothing was due (every heap allocation of this program is counted);
// it should be 0.
// BM_GetEventMatchingTheLastItem: a lookup whose match is the last of the bus's 500
// note events (should be under 5 us).
// BM_SkipWalk: the game controller's time skip from 0 to 90 s at 1/60 s
// (5,400 steps) over those records and 200 music-time triggers (should be
// under 30 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/GameStatic.h"
#include "chart/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/DataEventHandler.h"
#include "gameplay/EventHandler.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "gameplay/TimeMusicTrigger.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kChartSeconds = 300;
constexpr int kNoteEvents = 500;
constexpr int kMomentsPerEvent = 4;
constexpr int kMusicTimeTriggers = 200;
constexpr float kSkipSeconds = 90;

// The game, its music clock at 120 bpm and a chart of three tempo
// intervals: 120 bpm to 100 s, 150 to 200 s, 180 after.
struct ChartEventScene {
  ChartEventScene() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    engine::GameObject* musicObject = engine::GameObject::New("Music", root->transform());
    music = musicObject->AddComponent<MusicController>();
    game->musicController = engine::Ref<MusicController>(music);
    auto* chart = musicObject->AddComponent<LevelData>();
    music->levelData = engine::Ref<LevelData>(chart);
    BPMInfo first(0, 100, 120, 150), second(100, 200, 150, 180), third(200, 1e6f, 180, 180);
    second.curBeatAtStartTime = 200, second.curStepAtStartTime = 800;
    third.curBeatAtStartTime = 450, third.curStepAtStartTime = 1800;
    chart->listBPMChanged = {first, second, third};

    bus = engine::GameObject::New("Bus")->AddComponent<Kovra::EventHandler>();
    runner = engine::GameObject::New("Runner")->AddComponent<DataEventHandler>();
    for (int i = 0; i < kNoteEvents; ++i) {
      // Spread over the chart; the step and beat moments stay below 300 s
      // at any of the three tempos.
      const float at = kChartSeconds * (i + 0.5f) / kNoteEvents;
      auto item = std::make_shared<Kovra::NoteEventItem>(i, "", "None", "", "", "", true,
                                                         GameEventPoint::DATA_MUSIC_TRIGGER, at);
      item->AddTime(at * 0.5f);
      item->AddCurStep(static_cast<int>(at * 8));  // at 120 bpm: 8 steps a second
      item->AddCurBeat(static_cast<int>(at * 2) + 1);
      item->onTrigger.AddListener([this] { ++fired; });
      runner->listNoteEvents.push_back(item);
    }
    bus->AppendNoteEventListener(runner->listNoteEvents);
    runner->ExportNoteEventData();
    for (int i = 0; i < kMusicTimeTriggers; ++i)
      engine::GameObject::New("Trigger")->AddComponent<TimeMusicTrigger>()->timeTrigger =
          kChartSeconds * i / kMusicTimeTriggers;
  }

  void Rearm() {
    runner->ExportNoteEventData();
    for (TimeMusicTrigger* trigger : engine::FindObjectsOfType<TimeMusicTrigger>()) trigger->isTriggered = false;
  }

  engine::testing::HeadlessEngine app{kFrame};
  GameController* game = nullptr;
  MusicController* music = nullptr;
  Kovra::EventHandler* bus = nullptr;
  DataEventHandler* runner = nullptr;
  long fired = 0;
};

void BM_DispatchFrame(benchmark::State& state) {
  ChartEventScene scene;
  const int frames = static_cast<int>(kChartSeconds / kFrame);
  double microseconds = 0;
  long totalFrames = 0, quietFrames = 0;
  uint64_t quietAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Rearm();
    state.ResumeTiming();
    for (int frame = 1; frame <= frames; ++frame) {
      const long firedBefore = scene.fired;
      const uint64_t allocationsBefore = engine::testing::AllocationCount();
      const auto start = std::chrono::steady_clock::now();
      scene.runner->TriggerEvent(static_cast<float>(frame * kFrame));
      microseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      if (scene.fired == firedBefore) {
        ++quietFrames;
        quietAllocations += engine::testing::AllocationCount() - allocationsBefore;
      }
      ++totalFrames;
    }
  }
  state.counters["us_per_frame"] = microseconds / static_cast<double>(totalFrames);
  state.counters["allocs_per_quiet_frame"] =
      quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
  state.counters["records_fired_per_pass"] = static_cast<double>(scene.fired) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DispatchFrame)->Unit(benchmark::kMillisecond);

void BM_GetEventMatchingTheLastItem(benchmark::State& state) {
  ChartEventScene scene;
  const nlohmann::json question = Kovra::EventHandler::NoteData(kNoteEvents - 1, "", true);
  for (auto _ : state) benchmark::DoNotOptimize(scene.bus->GetEvent(GameEventPoint::DATA_MUSIC_TRIGGER, question));
}
BENCHMARK(BM_GetEventMatchingTheLastItem)->Unit(benchmark::kMicrosecond);

void BM_SkipWalk(benchmark::State& state) {
  ChartEventScene scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.Rearm();
    state.ResumeTiming();
    scene.game->SkipTime(kSkipSeconds);
  }
}
BENCHMARK(BM_SkipWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
