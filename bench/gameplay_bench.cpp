// One frame of the "Game" scene in play, headless, on the dense chart and
// touch script of DenseGameplay, and the pool sizes of a chart far denser.
//
// BM_GameplayFrame times the frame with drawing switched off: the input
// frame start, the controller's, the music controller's and the boxes'
// steps and the tween step (target: under 0.3 ms). BM_GameplayEngineFrame
// times the whole headless frame as the game runs it, drawing recorded:
// the boxes, the touch effects and the fading rating popups drawn (target:
// under 0.6 ms). Both report `boxes` and `allocs_per_frame`, which must
// read 0: once the pools are warm a frame, drawn or not, allocates nothing.
//
// BM_PoolCountDenseChart(n) times the music controller's pool count of the
// untagged notes of any length within 1 s (the rating popups' pool) on a
// chart of n notes in one second, every other one a hold (target with
// 200000: under 50 ms). Beside it each pool that chart fills at the start
// of play (short notes, holds, rating popups) is pre-cached with its count
// on the test engine, and `frames_<pool>` is the frames its fill takes
// (at most 9: 256 copies, 32 a frame, and the closing frame); `count` is
// the counted size before the pre-cache's cap.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DenseGameplay.h"
#include "chart/BoxBaseData.h"
#include "chart/LevelData.h"
#include "ui/GameObjectPool.h"

namespace {

void BM_GameplayFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "Game", GameMode::FreePlay, false);
}
void BM_GameplayEngineFrame(benchmark::State& state) {
  dense_gameplay::RunGameplayFrames(state, "Game", GameMode::FreePlay, true);
}

BENCHMARK(BM_GameplayFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayEngineFrame)->Iterations(dense_gameplay::kTimedFrames)->Unit(benchmark::kMillisecond);

// Routines run on a component; this one has nothing else to do.
class FillHost : public engine::Component {
  ENGINE_COMPONENT(FillHost)
};

engine::Routine Fill(std::shared_ptr<GameObjectPool> pool, engine::GameObject* source, engine::Transform* parent,
                     int count, std::shared_ptr<bool> done) {
  co_await pool->PreCachedCor(source, parent, count);
  *done = true;
}

// Frames until a pool pre-cached with `count` copies is filled (-1: never).
int FramesToFill(engine::testing::HeadlessEngine& app, int count) {
  engine::GameObject* source = engine::GameObject::New("Note");
  source->SetActive(false);
  engine::GameObject* parent = engine::GameObject::New("Notes");
  auto pool = std::make_shared<GameObjectPool>();
  auto done = std::make_shared<bool>(false);
  parent->AddComponent<FillHost>()->StartCoroutine(Fill(pool, source, parent->transform(), count, done));
  int frames = 1;  // the routine's first step, run as it starts
  while (!*done && frames < 10000) {
    app.RunFrame();
    ++frames;
  }
  engine::DestroyImmediate(parent);
  engine::DestroyImmediate(source);
  return *done ? frames : -1;
}

void BM_PoolCountDenseChart(benchmark::State& state) {
  engine::testing::HeadlessEngine app(dense_gameplay::kFrame);
  engine::GameObject* holder = engine::GameObject::New("Music");
  auto* clock = holder->AddComponent<MusicController>();
  auto* chart = holder->AddComponent<LevelData>();
  clock->levelData = engine::Ref<LevelData>(chart);
  const int64_t notes = state.range(0);
  chart->boxes.reserve(static_cast<size_t>(notes));
  for (int64_t i = 0; i < notes; ++i) {
    auto note = std::make_shared<BoxBaseData>();
    note->start_time = static_cast<float>(double(i) / double(notes));
    note->length = i % 2 ? 0.25f : 0;
    chart->boxes.push_back(note);
  }
  constexpr float kTravel = 1.5f;  // about a note's fall to the bottom line
  int count = 0;
  for (auto _ : state) {
    count = clock->GetMaxNoteByTag("", -1, 1.0f);
    benchmark::DoNotOptimize(count);
  }
  state.counters["count"] = count;
  state.counters["frames_short"] = FramesToFill(app, clock->GetMaxNoteByTag("", 0, kTravel));
  state.counters["frames_long"] = FramesToFill(app, clock->GetMaxNoteByTag("", 1, kTravel));
  state.counters["frames_rating"] = FramesToFill(app, count);
}
BENCHMARK(BM_PoolCountDenseChart)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
