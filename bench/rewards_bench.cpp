// The reward side's costs, headless.
//
// BM_RandomBackground: one random UNLOCK_BACKGROUND reward over a 2,000-song
// catalogue (half of it outside the build and not downloaded, every third
// song without a background), the offline filter included; each pass
// grants one song. Target: under 1 ms.
// BM_LoginControllerStart: the login-bonus controller's start-up over a
// 30-day calendar on an already counted date (the popup already shown this
// run): the current calendar, the day count with its two stored values,
// and the claim test. Target: under 50 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/time/WallClock.h"
#include "rewards/core/RewardData.h"
#include "rewards/core/RewardSystem.h"
#include "rewards/login_bonus/LoginBonusController.h"
#include "save/PlayerDataPrefs.h"
#include "util/RandomUtil.h"

namespace {

constexpr int kSongs = 2000;
constexpr int kCalendarDays = 30;

void BM_RandomBackground(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(3);
  auto* level = engine::World::Current()->BuildWithHooksHeld(
      [] { return engine::GameObject::New("Play state")->AddComponent<LevelController>(); });
  level->songData = std::make_shared<SongData>();
  for (int i = 0; i < kSongs; ++i) {
    auto song = std::make_shared<Song>();
    song->id = "bench" + std::to_string(i);
    song->songName = "Bench " + std::to_string(i);
    song->isIncludeInBuild = i % 2 == 0;
    song->isSelectBackground = i % 3 != 0;
    level->songData->listSong.push_back(song);
  }
  auto* system = engine::GameObject::New("RewardSystem")->AddComponent<RewardSystem>();
  auto reward = std::make_shared<RewardData>();
  reward->rewardType = RewardType::UNLOCK_BACKGROUND;
  reward->num = 1;
  reward->specialRewardId = "";
  const RewardList rewards{reward};
  app.logs().Clear();
  for (auto _ : state) {
    system->HandleReceivedRewards(rewards);
    benchmark::DoNotOptimize(system->pendingPopups.size());
  }
}
// Fewer passes than the songs that can be granted, so every pass grants one.
BENCHMARK(BM_RandomBackground)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_LoginControllerStart(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::WallClock::Fake({2026, 3, 7, 9, 0, 0}, 0);
  auto calendar = std::make_shared<LoginBonusMaster>();
  calendar->id = "bench";
  for (int d = 1; d <= kCalendarDays; ++d) {
    LoginBonusDayMaster day;
    day.day = d;
    day.rewards = {std::make_shared<RewardData>("r", RewardType::UNLOCK_NOTE, 1)};
    calendar->days.push_back(day);
  }
  auto collection = std::make_shared<LoginBonusCollection>();
  collection->listLoginBonusMasters = {calendar};
  PlayerDataPrefs::loginBonusShown = true;
  auto* controller = engine::GameObject::New("LoginBonusController")->AddComponent<LoginBonusController>();
  controller->loginBonusCollection = collection;
  controller->Start();  // counts the date once; every pass below finds it counted
  for (auto _ : state) {
    controller->Start();
    benchmark::DoNotOptimize(controller->currentLoginBonusMaster.get());
  }
}
BENCHMARK(BM_LoginControllerStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
