// The week map's costs, headless, on a catalogue of 100 weeks in which
// every week but the last two links its next two weeks.
//
// BM_WeekMapBuild: one map built from nothing to its drawn links: the 100
// nodes copied from the node template, their first state refresh, the
// frame that lays them out and the link drawing (the map's creation frame
// and the next one, both timed). Target: under 10 ms.
// BM_WeekMapUpdateState: one state refresh of that map (every node's icons,
// scale, border and link visibility, and the scroll tween). Target: under
// 0.3 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/app/PlayStateFixture.h"
#include "engine/core/Objects.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"
#include "modes/story/WeekMapContent.h"
#include "modes/story/WeekProgressionUI.h"

namespace {

constexpr int kWeeks = 100;

LevelController* HundredWeeks() {
  auto data = play_state_test::MakeWeeks(kWeeks, 1);
  for (int w = 0; w + 2 < kWeeks; ++w)
    data->weeksRelationships.push_back(play_state_test::MakeRelationship(
        "w" + std::to_string(w), {"w" + std::to_string(w + 1), "w" + std::to_string(w + 2)},
        {"w" + std::to_string(w + 1)}));
  LevelController* level = play_state_test::MakePlayState(std::move(data));
  level->SetGameMode(GameMode::StoryMode);
  return level;
}

WeekProgressionUI* NewMap(engine::Transform* parent) {
  return engine::World::Current()->BuildWithHooksHeld(
      [parent] { return WeekMapContent::BuildMap(parent, {520, 250}, {}); });
}

void BM_WeekMapBuild(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  HundredWeeks();
  engine::Transform* canvas = engine::NewCanvas("Canvas")->transform();
  size_t links = 0;
  for (auto _ : state) {
    WeekProgressionUI* map = NewMap(canvas);
    app.RunFrames(3);  // Start makes the nodes; the links come one frame later
    state.PauseTiming();
    links = 0;
    for (const auto& node : map->weekItems)
      for (const auto& path : node->linePaths) links += path->segmentImages.empty() ? 0 : 1;
    engine::Destroy(map->gameObject());
    app.RunFrame();
    state.ResumeTiming();
  }
  state.counters["links"] = static_cast<double>(links);
}
BENCHMARK(BM_WeekMapBuild)->Unit(benchmark::kMillisecond);

void BM_WeekMapUpdateState(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  HundredWeeks();
  WeekProgressionUI* map = NewMap(engine::NewCanvas("Canvas")->transform());
  app.RunFrames(3);
  int week = 0;
  for (auto _ : state) {
    map->UpdateState(week, 0.5f);
    week = (week + 1) % kWeeks;
  }
  state.counters["nodes"] = static_cast<double>(map->weekItems.size());
}
BENCHMARK(BM_WeekMapUpdateState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
