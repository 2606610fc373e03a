// The frame of a stage switch (everything after its fade-in) between
// sub-stages of three characters and thirty props, already loaded: it must
// stay far under a frame and start no resource load.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameStatic.h"
#include "catalogue/TimingMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/AllModLoader.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"

namespace {

constexpr int kProps = 30;

// Builds one sub-stage and hands back its root, still inactive. Everything made here hangs under
// that root, the three characters as well as the props.
engine::GameObject* BuildSubStage(int serial) {
  engine::GameObject* root = engine::GameObject::New("sub" + std::to_string(serial));
  auto* stage = root->AddComponent<MapData>();
  stage->myPlayer = engine::Ref<Character>(StageContent::BuildCharacter("Hero", true, {0.3f, 0.6f, 1, 1}, root->transform()));
  stage->opPlayer = engine::Ref<Character>(StageContent::BuildCharacter("Rival", false, {1, 0.4f, 0.4f, 1}, root->transform()));
  stage->companionPlayer =
      engine::Ref<Character>(StageContent::BuildCharacter("Companion", false, {0.9f, 0.8f, 0.3f, 1}, root->transform()));
  // One quad is made per sub-stage and assigned to all thirty renderers, rather than one per prop.
  const auto quad = StageContent::Quad({0.5f, 0.5f, 0.5f, 1});
  for (int i = 0; i < kProps; ++i)
    engine::GameObject::New("Prop", root->transform())->AddComponent<engine::SpriteRenderer>()->sprite = quad;
  root->SetActive(false);
  return root;
}

// Times a single SwitchToNextMap call per iteration. The game, its music, background and base map
// are made once and shared by all iterations, while each iteration gets its own loader and two new
// sub-stages.
void BM_StageSwitchFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("Game");
  auto* game = root->AddComponent<GameController>();
  root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
  game->musicController = engine::Ref<MusicController>(engine::GameObject::New("Music")->AddComponent<MusicController>());
  game->background = engine::Ref<engine::GameObject>(engine::GameObject::New("Background"));
  auto* base = engine::GameObject::New("Base")->AddComponent<MapData>();
  game->mapData = engine::Ref<MapData>(base);
  app.RunFrame();

  int serial = 0;
  std::uint64_t loads = 0;
  for (auto _ : state) {
    // Building sixty props and six characters stays off the clock, which runs only from the
    // ResumeTiming below to the next PauseTiming.
    state.PauseTiming();
    auto* loader = engine::GameObject::New("Loader")->AddComponent<AllModLoader>();
    // The serial keeps root names distinct across iterations: the first uses sub0 and sub1, the
    // second sub2 and sub3.
    loader->listMapId.push_back(TimingMap{0, "a", engine::Ref<engine::GameObject>(BuildSubStage(serial++))});
    loader->listMapId.push_back(TimingMap{1, "b", engine::Ref<engine::GameObject>(BuildSubStage(serial++))});
    loader->SetCurrentMap();
    // Read after SetCurrentMap, so loads started by the setup are not counted against the switch.
    const std::uint64_t before = engine::Resources::asyncLoadsStarted();
    state.ResumeTiming();

    loader->SwitchToNextMap();

    state.PauseTiming();
    // Summed before the teardown frame, so loads that frame might start are left out.
    loads += engine::Resources::asyncLoadsStarted() - before;
    engine::Destroy(loader->gameObject());
    app.RunFrame();
    // The clock has to be running when the next iteration, or the end of the loop, stops it.
    state.ResumeTiming();
  }
  // A total over all iterations, not a rate, so one load in any switch marks the run as an error.
  state.counters["resource_loads"] = static_cast<double>(loads);
  if (loads != 0) state.SkipWithError("a switch frame started a resource load");
}
BENCHMARK(BM_StageSwitchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
