// The achievement side's costs, headless.
//
// BM_CollectionMatch: one Match of a finished-song activity over 300
// uncollected achievements of 5 filters each that do not count and do not
// pass (song, week, mode, difficulty and action filters), so nothing
// completes. Target: under 2 ms.
// BM_HubIdleFrame: one dispatch of the activity hub with a handler
// registered and nothing pending. Target: no heap allocation
// ("allocs_per_frame" 0).
// BM_BusDispatch: one headless frame whose bus dispatch hands 64 pending
// activities of three types (finished song, lost game, stage action) to 4
// handlers that take all three. Target: under 0.2 ms.
// BM_AllAchievements: one Match of a finished-song activity over 300
// uncollected achievements of 1 to 4 filters from every family (simple,
// week and story week, counting over rejecting targets, multiple, combined
// and or), none of which passes, so nothing completes and nothing is
// written. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/achievements/AchievementFixture.h"
#include "../tests/achievements/ActivityProbe.h"
#include "achievements/AchievementCollection.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/GeneralAchievement.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/ActionEventFilter.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/MultipleFilter.h"
#include "achievements/filters/NoneVolatineCountableFilter.h"
#include "achievements/filters/OrFilter.h"
#include "achievements/filters/StoryModeWeekFilter.h"
#include "achievements/filters/VolatineCountableFilter.h"
#include "achievements/filters/DifficultyModeFilter.h"
#include "achievements/filters/GameModeFilter.h"
#include "achievements/filters/GoodFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "achievements/filters/TopPercentFilter.h"
#include "achievements/filters/WeekFilter.h"
#include "engine/testing/CountingAllocator.h"

namespace {

constexpr int kAchievements = 300;

void BM_CollectionMatch(benchmark::State& state) {
  achievement_test::AchievementWorld world;
  for (const auto& preset : AchievementCollection().AllAchievements())
    achievement_test::Store().SetCollected(preset->Id());
  AchievementCollection collection;
  for (int i = 0; i < kAchievements; ++i) {
    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = "bench" + std::to_string(i);
    auto song = std::make_shared<SongFilter>();
    song->targetSpecificSong = true;
    song->songId = "song2";
    auto action = std::make_shared<ActionEventFilter>();
    action->eventId = "cheer";
    achievement->filters = {song, WeekFilter::Create(1), std::make_shared<GameModeFilter>(),
                            std::make_shared<DifficultyModeFilter>(), action};
    collection.allAchievements.push_back(achievement);
  }
  const auto activity = achievement_test::Finished("song1");
  for (auto _ : state) {
    auto completed = collection.Match(*activity);
    benchmark::DoNotOptimize(completed);
    if (!completed.empty()) state.SkipWithError("an achievement completed");
  }
}
BENCHMARK(BM_CollectionMatch)->Unit(benchmark::kMillisecond);

void BM_HubIdleFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  ActivityProbe::Listen({});
  GameActivityCenter* center = GameActivityCenter::Instance();
  center->Update();
  const uint64_t before = engine::testing::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    center->Update();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(engine::testing::AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_HubIdleFrame);

void BM_BusDispatch(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  int64_t delivered = 0;
  for (int i = 0; i < 4; ++i) ActivityProbe::Listen([&](const std::shared_ptr<GameActivityBase>&) { ++delivered; });
  GameActivityCenter* center = GameActivityCenter::Instance();
  app.RunFrame();
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 64; ++i) {
      switch (i % 3) {
        case 0: center->PushActivity(achievement_test::Finished()); break;
        case 1: center->PushActivity(achievement_test::Lost()); break;
        default: center->PushActivity(achievement_test::Action("cheer")); break;
      }
    }
    state.ResumeTiming();
    app.RunFrame();
    if (center->pendingCount() != 0) state.SkipWithError("activities left pending");
  }
  state.counters["deliveries_per_frame"] = double(delivered) / double(state.iterations());
}
BENCHMARK(BM_BusDispatch)->Unit(benchmark::kMicrosecond);

// BM_ResultFiltersPerHit: what a running challenge asks on every hit:
// IsBroke and LiveUpdate of six result filters (accuracy, score, miss,
// perfect, good, top percent) over one record. Target: under 5 us per hit,
// and "extra_allocs_per_hit" 0 (the six returned lines are the only heap
// allocations).
void BM_ResultFiltersPerHit(benchmark::State& state) {
  const std::vector<FilterPtr> filters = {AccuracyFilter::Create(90.5f, CompareMode::MORE_THAN),
                                          ScoreFilter::Create(250000, CompareMode::MORE_THAN),
                                          MissFilter::Create(5, CompareMode::LESS_THAN),
                                          PerfectFilter::Create(300, CompareMode::MORE_THAN),
                                          GoodFilter::Create(20, CompareMode::LESS_THAN),
                                          TopPercentFilter::Create(10)};
  std::vector<IResultRecordFilter*> checks;
  for (const FilterPtr& filter : filters) checks.push_back(dynamic_cast<IResultRecordFilter*>(filter.get()));
  GameResultRecord record;
  record.SetAccuracy(93.27f);
  record.SetScore(187650);
  record.SetMissCount(2);
  record.SetPerfectCount(211);
  record.SetGoodCount(14);
  record.SetTopPercent(7);
  const uint64_t before = engine::testing::AllocationCount();
  int64_t hits = 0;
  for (auto _ : state) {
    for (IResultRecordFilter* check : checks) {
      benchmark::DoNotOptimize(check->IsBroke(record));
      std::string line = check->LiveUpdate(record);
      benchmark::DoNotOptimize(line.data());
    }
    ++hits;
  }
  const double allocs = double(engine::testing::AllocationCount() - before) / double(hits);
  state.counters["extra_allocs_per_hit"] = allocs - double(checks.size());
}
BENCHMARK(BM_ResultFiltersPerHit)->Unit(benchmark::kMicrosecond);

// Filters that each reject a free-play win of song1 on normal in week 0.
FilterPtr OtherSong() {
  auto song = std::make_shared<SongFilter>();
  song->targetSpecificSong = true;
  song->songId = "song2";
  return song;
}
FilterPtr Hard() {
  auto difficulty = std::make_shared<DifficultyModeFilter>();
  difficulty->difficultMode = Difficulty::hard;
  return difficulty;
}
template <class Counter>
FilterPtr Counting() {
  auto counter = std::make_shared<Counter>();
  counter->count = 3;
  counter->targets = {OtherSong()};
  return counter;
}
FilterPtr Multiple() {
  auto multiple = std::make_shared<MultipleFilter>();
  multiple->ConditionMode = FilterConditionMode::OR;
  multiple->targets = {OtherSong(), WeekFilter::Create(5), Hard()};
  return multiple;
}
std::shared_ptr<CombinedFilter> Combined() {
  auto combined = std::make_shared<CombinedFilter>();
  combined->filters = {Hard(), OtherSong()};
  return combined;
}
FilterPtr Or() {
  auto filter = std::make_shared<OrFilter>();
  auto second = std::make_shared<CombinedFilter>();
  second->filters = {WeekFilter::Create(5), Counting<NoneVolatineCountableFilter>()};
  filter->orCollection = {Combined(), second};
  return filter;
}
FilterPtr Action() {
  auto action = std::make_shared<ActionEventFilter>();
  action->eventId = "cheer";
  return action;
}

void BM_AllAchievements(benchmark::State& state) {
  achievement_test::AchievementWorld world;
  for (const auto& preset : AchievementCollection().AllAchievements())
    achievement_test::Store().SetCollected(preset->Id());
  using Maker = FilterPtr (*)();
  const Maker makers[] = {OtherSong,
                          Hard,
                          [] { return FilterPtr(WeekFilter::Create(5)); },
                          [] { return FilterPtr(StoryModeWeekFilter::Create(0)); },
                          Counting<NoneVolatineCountableFilter>,
                          Counting<VolatineCountableFilter>,
                          Multiple,
                          [] { return FilterPtr(Combined()); },
                          Or,
                          Action};
  constexpr int kMakers = sizeof(makers) / sizeof(makers[0]);
  AchievementCollection collection;
  for (int i = 0; i < kAchievements; ++i) {
    auto achievement = std::make_shared<GeneralAchievement>();
    achievement->id = "all" + std::to_string(i);
    for (int f = 0; f <= i % 4; ++f) achievement->filters.push_back(makers[(i + f * 3) % kMakers]());
    collection.allAchievements.push_back(achievement);
  }
  const auto activity = achievement_test::Finished("song1");
  collection.Match(*activity);  // the presets' shared icon is loaded here, once
  for (auto _ : state) {
    auto completed = collection.Match(*activity);
    benchmark::DoNotOptimize(completed);
    if (!completed.empty()) state.SkipWithError("an achievement completed");
  }
  state.SetItemsProcessed(state.iterations() * kAchievements);
  if (achievement_test::Store().GetCounter("all4") != 0) state.SkipWithError("a counter was written");
}
BENCHMARK(BM_AllAchievements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
