// The late step of a stage's parallax layers: ten ParallaxBackground layers
// following a running game's background that moves every step, each layer
// starting its x and y tweens. Only the layers' late step is timed: every
// 64 steps the tweens made so far are dropped with the clock stopped, so the
// tween table stays bounded (stopping the clock every step would cost more
// than the step itself). In play each frame's tweens end within the frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/ParallaxBackground.h"

namespace {

constexpr int kLayers = 10;

void BM_ParallaxLateStep(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("Game");
  auto* game = root->AddComponent<GameController>();
  root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
  engine::GameObject* background = engine::GameObject::New("Background");
  game->background = engine::Ref<engine::GameObject>(background);
  std::vector<ParallaxBackground*> layers;
  for (int i = 0; i < kLayers; ++i) {
    auto* layer = engine::GameObject::New("Layer")->AddComponent<ParallaxBackground>();
    layer->SetValue(0.1f * (i + 1));
    layers.push_back(layer);
  }
  app.RunFrames(2);

  float x = 0;
  int steps = 0;
  for (auto _ : state) {
    x += 0.01f;
    background->transform()->set_position({x, -x, 0});
    for (ParallaxBackground* layer : layers) layer->LateUpdate();
    if (++steps % 64 == 0) {
      state.PauseTiming();
      engine::Tweens::KillAll();
      state.ResumeTiming();
    }
  }
  state.counters["layers"] = kLayers;
}
BENCHMARK(BM_ParallaxLateStep);

}  // namespace

BENCHMARK_MAIN();
