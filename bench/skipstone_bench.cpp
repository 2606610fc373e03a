// The Skipstone mode's hot paths, headless.
//
// BM_SkipstoneOpNoteQuery: GetOpNoteByTime on 5,000 tiles when nothing is
// due yet (the scan stops at the first note not yet due), per call.
// BM_SkipstoneSectionChart: loading, cutting, linking and sorting a
// 10,000-note section chart (a quarter of them holds) into a new
// SkipstoneLevelData, per chart.
// BM_SkipstoneFrame: one frame of "SkipstoneGame" in play, drawn (its draw
// list recorded),
// the ball hopping over a road of 7 platforms through the notes of
// "encore" (the catalogue's song of real length), steered onto each by one
// finger (its opponent's notes sung as the music passes them). The frames
// timed are 10 s from 30 s into the song: by then every pooled platform,
// ring and rating text has served and both singers have sung every
// direction, so what is measured is a warm frame. `allocs_per_frame`
// counts every heap allocation of this program around the timed loop only
// (0 once warm); the test harness's log capture is stopped first, as a
// game has no reader of its log. Compare with BM_GameplayFrame of
// gameplay_bench.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "modes/skipstone/LevelGenerator.h"
#include "modes/skipstone/Player.h"
#include "modes/skipstone/SkipstoneGameManager.h"
#include "modes/skipstone/SkipstoneGameScene.h"
#include "modes/skipstone/SkipstoneLevelData.h"
#include "modes/skipstone/SkipstoneMusicController.h"
#include "util/RandomUtil.h"

namespace {

using namespace Skipstone;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kFrameSong = "encore";
constexpr float kWarmSeconds = 30;
constexpr int kTimedFrames = 600;

// A section chart of `count` notes, alternating sides section by section,
// every fourth note a 0.6 s hold.
std::string SectionChart(int count) {
  std::ostringstream out;
  out << R"({"song": {"bpm": 120, "speed": 1, "song": "Bench", "notes": [)";
  constexpr int kPerSection = 16;
  for (int first = 0; first < count; first += kPerSection) {
    out << (first ? ", " : "") << R"({"mustHitSection": )" << ((first / kPerSection) % 2 ? "false" : "true")
        << R"(, "sectionNotes": [)";
    for (int i = first; i < std::min(count, first + kPerSection); ++i)
      out << (i > first ? ", " : "") << "[" << 250 * i << ", " << i % 4 << ", " << (i % 4 == 0 ? 600 : 0) << "]";
    out << "]}";
  }
  out << "]}}";
  return out.str();
}

void BM_SkipstoneOpNoteQuery(benchmark::State& state) {
  engine::testing::HeadlessEngine app(kFrame);
  engine::GameObject* object = engine::GameObject::New("Music");
  auto* tiles = object->AddComponent<SkipstoneLevelData>();
  auto* music = object->AddComponent<SkipstoneMusicController>();
  music->levelData = engine::Ref<LevelData>(tiles);
  for (int i = 0; i < 5000; ++i)
    tiles->listNotesData.push_back(std::make_shared<TileNote>(i, 10 + 0.1f * i, i % 4, i % 2 == 0, 0, ""));
  for (auto _ : state) benchmark::DoNotOptimize(music->GetOpNoteByTime(5, true));
}

void BM_SkipstoneSectionChart(benchmark::State& state) {
  engine::testing::HeadlessEngine app(kFrame);
  const std::string text = SectionChart(10000);
  size_t tiles = 0;
  for (auto _ : state) {
    engine::GameObject* object = engine::GameObject::New("Chart");
    auto* chart = object->AddComponent<SkipstoneLevelData>();
    chart->LoadV2(text);
    tiles = chart->listNotesData.size();
    state.PauseTiming();
    engine::DestroyImmediate(object);
    state.ResumeTiming();
  }
  state.counters["tiles"] = double(tiles);
}

void BM_SkipstoneFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app(kFrame);
  // One road every run: its lanes and moving platforms are drawn from RandomUtil.
  RandomUtil::Seed(7);
  engine::Platform::Get().isMobile = true;
  engine::World::Current()->Service<engine::InputSystem>().set_touchSupported(true);
  RegisterGameScenes();
  GameProcessObject::Create(true);
  LevelController::ins->StartGame(GameMode::SkipstoneFreePlay, kFrameSong, false);
  engine::Renderer::Get().drawEnabled = true;
  if (!app.LoadScene(SkipstoneGameScene::kName)) {
    state.SkipWithError("no Skipstone scene");
    return;
  }
  app.RunFrame();
  auto* game = engine::FindObjectOfType<GameController>();
  SkipstoneGameManager* manager = SkipstoneGameManager::ins.get();
  if (!game || !manager || !app.RunUntil([&] { return manager->player->isMoving; }, 60 * 60)) {
    state.SkipWithError("the ball did not set off");
    return;
  }
  // The finger steers the ball onto each coming platform through the ground
  // ray, as a player's does: the floor point whose travel from the start,
  // times the sensitivity, is the target's x.
  Player* ball = manager->player.get();
  auto fingerFor = [&](float x) {
    const engine::Vec3 screen = ball->mainCamera->WorldToScreenPoint({x, 0, ball->transform()->position().z});
    return engine::Vec2{screen.x, screen.y};
  };
  app.TouchBegin(0, fingerFor(0));
  app.RunFrame();
  const float startX = ball->touchStartPoint.x;
  const float sensitivity = ball->sensitivity;
  auto steer = [&] {
    const engine::Transform* target = ball->targetPlatform.get();
    app.TouchMove(0, fingerFor(startX + (target ? target->position().x : 0) / sensitivity));
  };
  const auto music = game->musicController;
  if (!app.RunUntil(
          [&] {
            if (music->GetCurrentTimePlay() > kWarmSeconds) return true;
            steer();
            return false;
          },
          60 * 60)) {
    state.SkipWithError("the music did not reach the timed frames");
    return;
  }
  app.logs().Stop();

  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) {
    steer();
    app.RunFrame();
  }
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(engine::testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["platforms"] = double(manager->levelGenerator->activePlatforms.size());
  state.counters["moving"] = ball->isMoving ? 1 : 0;
  state.counters["misses"] = game->missCount;
}

BENCHMARK(BM_SkipstoneOpNoteQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkipstoneSectionChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkipstoneFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
