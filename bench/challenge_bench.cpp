// The challenge road map's build on the test engine, with the scene's own
// templates, over a map of 50 challenges (a chain whose every item forks
// into three, one branch going on, two rows per item):
// BM_RoadMapBuild: one Show, the build of every item, row and fork holder.
//   Target: under 8 ms (half a 60 Hz frame); challenges per second in the
//   report.
// BM_RoadMapBuildAndFrame: Show and the frame after it (old items dropped,
//   new ones started, laid out and drawn headless).
// BM_RoadMapIdleFrame: a frame of the built map, for comparison.
// BM_ChallengeProgressDelivery: one progress activity handed to the
//   challenge event handler (IsBroke) and the live text (LiveUpdate) for an
//   achievement with four record filters (Miss, Score, Perfect and an or
//   filter of two) that the record does not break. Target: under 5 us; the
//   counter `pushed` (activities queued by the deliveries) must stay 0.
// BM_ChallengeFortyDeliveriesInAFrame: 40 progress activities (pushed
//   untimed) delivered by the bus in one frame. Target: under 0.2 ms above
//   BM_ChallengeIdleFrame, the same world's frame without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/app/PlayStateFixture.h"
#include "achievements/GameActivityCenter.h"
#include "achievements/SongProgressActivity.h"
#include "achievements/filters/AccuracyFilter.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/OrFilter.h"
#include "achievements/filters/PerfectFilter.h"
#include "achievements/filters/ScoreFilter.h"
#include "achievements/filters/SongFilter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "modes/challenge/ChallengeEventHandler.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/HeadlessEngine.h"
#include "modes/challenge/ChallengeController.h"
#include "modes/challenge/ChallengeScene.h"
#include "modes/challenge/GeneralChallenge.h"
#include "ui/ScreenCanvas.h"

namespace {

constexpr int kChallenges = 50;

std::shared_ptr<ChallengeAchievement> Achievement(const std::string& id) {
  auto achievement = std::make_shared<ChallengeAchievement>();
  achievement->id = id;
  achievement->title = "Clear ~songName~ with under 3 misses";
  achievement->songFilter = std::make_shared<SongFilter>();
  achievement->songFilter->targetSpecificSong = true;
  achievement->songFilter->songId = "song1";
  auto misses = std::make_shared<MissFilter>();
  misses->totalMiss = 3;
  achievement->filters = {misses};
  return achievement;
}

std::shared_ptr<ChallengeRoadMap> ForkingMap() {
  int made = 0;
  auto make = [&made] {
    auto challenge = std::make_shared<GeneralChallenge>();
    challenge->id = "c" + std::to_string(++made);
    challenge->challengeAchievements = {Achievement(challenge->id + "-a"), Achievement(challenge->id + "-b")};
    return challenge;
  };
  auto map = std::make_shared<ChallengeRoadMap>();
  std::shared_ptr<BaseChallenge> chain = make();
  map->start = chain;
  while (made + 3 <= kChallenges) {
    auto next = make();
    chain->nextChallenges = {next, make(), make()};
    chain = next;
  }
  while (made < kChallenges) {
    auto next = make();
    chain->nextChallenges = {next};
    chain = next;
  }
  return map;
}

// The headless world with the map's screen built on a canvas, over
// ForkingMap, its first build done.
struct MapScreen {
  engine::testing::HeadlessEngine app;
  ChallengeController* screen = nullptr;
  MapScreen() {
    auto song = play_state_test::MakeSong("song1", 1);
    song->songName = "Song One";
    play_state_test::MakePlayState(play_state_test::MakeCatalogue({song}));
    screen = ChallengeScene::BuildRoadMap(ScreenCanvas::New()->transform());
    screen->challengeRoadMap = ForkingMap();
    app.RunFrames(3);
  }
};

// The build itself: Show (items, rows, fork holders, playability); the
// frame that follows is not timed.
void BM_RoadMapBuild(benchmark::State& state) {
  MapScreen map;
  for (auto _ : state) {
    map.screen->Show();
    state.PauseTiming();
    map.app.RunFrame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kChallenges);
}
BENCHMARK(BM_RoadMapBuild)->Unit(benchmark::kMillisecond);

// Show and the frame after it: the old items destroyed, the new ones
// started, laid out and drawn.
void BM_RoadMapBuildAndFrame(benchmark::State& state) {
  MapScreen map;
  for (auto _ : state) {
    map.screen->Show();
    map.app.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * kChallenges);
}
BENCHMARK(BM_RoadMapBuildAndFrame)->Unit(benchmark::kMillisecond);

// A frame of the built map with nothing changing, for comparison.
void BM_RoadMapIdleFrame(benchmark::State& state) {
  MapScreen map;
  for (auto _ : state) map.app.RunFrame();
}
BENCHMARK(BM_RoadMapIdleFrame)->Unit(benchmark::kMillisecond);

// A playing challenge whose achievement has four record filters, the event
// handler and the live text registered on the bus, and a running record
// that breaks none of them.
struct LiveChallenge {
  engine::testing::HeadlessEngine app;
  ChallengeEventHandler* handler = nullptr;
  ChallengeGameLiveUpdate* live = nullptr;
  std::shared_ptr<GameResultRecord> record = std::make_shared<GameResultRecord>();

  LiveChallenge() {
    auto song = play_state_test::MakeSong("song1", 1);
    play_state_test::MakePlayState(play_state_test::MakeCatalogue({song}));
    auto achievement = Achievement("live");
    auto accurate = std::make_shared<CombinedFilter>();
    accurate->filters = {AccuracyFilter::Create(50, CompareMode::MORE_THAN)};
    auto fewMisses = std::make_shared<CombinedFilter>();
    fewMisses->filters = {MissFilter::Create(500, CompareMode::LESS_THAN)};
    auto either = std::make_shared<OrFilter>();
    either->orCollection = {accurate, fewMisses};
    achievement->filters = {MissFilter::Create(100, CompareMode::LESS_THAN), ScoreFilter::Create(1000, CompareMode::MORE_THAN),
                            PerfectFilter::Create(10, CompareMode::MORE_THAN), either};
    auto challenge = std::make_shared<GeneralChallenge>();
    challenge->id = "live-c";
    challenge->challengeAchievements = {achievement};
    challenge->SetPlaying(achievement);
    handler = engine::GameObject::New("Handler")->AddComponent<ChallengeEventHandler>();
    engine::Text* text = engine::NewLabel("Live", nullptr, {400, 80}, {}, "", 20);
    live = text->gameObject()->AddComponent<ChallengeGameLiveUpdate>();
    live->txtChallengeGameInformation = text;
    app.RunFrame();
    record->SetMissCount(2);
    record->SetScore(500);
    record->SetPerfectCount(4);
    record->SetAccuracy(90);
  }
};

void BM_ChallengeProgressDelivery(benchmark::State& state) {
  LiveChallenge game;
  GameActivityCenter* center = GameActivityCenter::Instance();
  const auto activity = std::make_shared<SongProgressActivity>(game.record);
  const size_t pendingBefore = center->pendingCount();
  for (auto _ : state) {
    game.handler->Handle(activity);
    game.live->Handle(activity);
  }
  state.counters["pushed"] = static_cast<double>(center->pendingCount() - pendingBefore);
}
BENCHMARK(BM_ChallengeProgressDelivery)->Unit(benchmark::kMicrosecond);

void BM_ChallengeFortyDeliveriesInAFrame(benchmark::State& state) {
  LiveChallenge game;
  GameActivityCenter* center = GameActivityCenter::Instance();
  for (auto _ : state) {
    // Making an activity draws its GUID from the system's random device,
    // which costs more than its delivery: the pushes are not timed.
    state.PauseTiming();
    for (int i = 0; i < 40; ++i) center->PushActivity(std::make_shared<SongProgressActivity>(game.record));
    state.ResumeTiming();
    game.app.RunFrame();
  }
  state.counters["left"] = static_cast<double>(center->pendingCount());
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_ChallengeFortyDeliveriesInAFrame)->Unit(benchmark::kMillisecond);

// The same world's frame with nothing pushed: what the frame costs without
// the deliveries.
void BM_ChallengeIdleFrame(benchmark::State& state) {
  LiveChallenge game;
  for (auto _ : state) game.app.RunFrame();
}
BENCHMARK(BM_ChallengeIdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
