// The challenge road map's build on the test engine, with the scene's own
// templates, over a map of 50 challenges (a chain whose every item forks
// into three, one branch going on, two rows per item):
// BM_RoadMapBuild: one Show, the build of every item, row and fork holder.
//   Target: under 8 ms (half a 60 Hz frame); challenges per second in the
//   report.
// BM_RoadMapBuildAndFrame: Show and the frame after it (old items dropped,
//   new ones started, laid out and drawn headless).
// BM_RoadMapIdleFrame: a frame of the built map, for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/app/PlayStateFixture.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/SongFilter.h"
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

}  // namespace

BENCHMARK_MAIN();
