// The lucky items' costs on the paths the gameplay takes every touch, score
// addition, health loss and frame, headless.
//
// BM_LuckyQueries: two controllers of 8 items each, 4 of every 8 activating;
// one pass asks GetScoreBoost, both protections and a HandleTouch that meets
// no item, as a hit, a loss and a stray touch do. Target: under 1 us per
// pass, and "allocs_per_pass" 0 (every heap allocation of this program is
// counted).
// BM_FallingStarsStep: one frame step of 8 falling stars (move, sideways
// stop, bottom test). Target: under 5 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameStatic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameController.h"
#include "rewards/lucky/LuckyItem.h"
#include "rewards/lucky/LuckyItemController.h"
#include "rewards/lucky/LuckyItemManager.h"
#include "rewards/lucky/LuckyStarItem.h"
#include "util/RandomUtil.h"

namespace {

constexpr int kItemsPerController = 8;

// A controller of `kind` under `root` whose template carries T.
template <class T>
LuckyItemController* Controller(engine::GameObject* root, engine::Transform* templates, LuckyItemKind kind) {
  auto* controller = engine::GameObject::New("Controller", root->transform())->AddComponent<LuckyItemController>();
  controller->itemInfo.type = kind;
  controller->itemInfo.numberItemMax = -1;
  controller->itemInfo.probabilityActive = 100;
  controller->itemInfo.timeActivating = 1e6f;
  controller->itemInfo.scoreBoostRate = 1;
  controller->itemInfo.itemPrefab =
      engine::Ref<LuckyItem>(engine::GameObject::New("Item", templates)->AddComponent<T>());
  return controller;
}

engine::Transform* Templates() {
  engine::GameObject* templates = engine::GameObject::New("Templates");
  templates->SetActive(false);
  return templates->transform();
}

void BM_LuckyQueries(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::GameObject* root = engine::GameObject::New("LuckyItems");
  auto* manager = root->AddComponent<LuckyItemManager>();
  engine::Transform* templates = Templates();
  for (const LuckyItemKind kind : {LuckyItemKind::LuckyStar, LuckyItemKind::LuckyStarItemBoost}) {
    LuckyItemController* controller = Controller<LuckyItem>(root, templates, kind);
    for (int i = 0; i < kItemsPerController; ++i) {
      controller->GenerateItem();
      LuckyItem* item = controller->listLuckyItems.back().get();
      item->transform()->set_position({static_cast<float>(i), 0, 0});
      if (i % 2 == 0) item->OnActivate();
    }
    manager->luckyItemsController.emplace_back(controller);
  }
  app.RunFrame();
  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->GetScoreBoost());
    benchmark::DoNotOptimize(manager->IsNotLoseHpWhenMissNote());
    benchmark::DoNotOptimize(manager->IsNotLoseHpWhenTouchWrong());
    benchmark::DoNotOptimize(manager->HandleTouch({100, 100, 0}, false));
  }
  state.counters["allocs_per_pass"] =
      static_cast<double>(engine::testing::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LuckyQueries);

void BM_FallingStarsStep(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  RandomUtil::Seed(3);
  engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* gameObject = engine::GameObject::New("Game");
  auto* game = gameObject->AddComponent<GameController>();
  gameObject->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
  // Slow enough that no star reaches the bottom however long the run.
  game->boxSpeed = 1e-6f;
  for (int lane = 0; lane < 4; ++lane) {
    engine::Transform* point = engine::GameObject::New("Lane", gameObject->transform())->transform();
    point->set_position({-2.4f + 1.6f * static_cast<float>(lane), 5.9f, 0});
    game->defaulBoxPos[static_cast<size_t>(lane)] = point;
  }
  engine::GameObject* root = engine::GameObject::New("LuckyItems");
  LuckyItemController* controller = Controller<LuckyStarItem>(root, Templates(), LuckyItemKind::LuckyStar);
  std::vector<LuckyStarItem*> stars;
  for (int i = 0; i < kItemsPerController; ++i) {
    controller->GenerateItem();
    stars.push_back(static_cast<LuckyStarItem*>(controller->listLuckyItems.back().get()));
  }
  app.RunFrame();  // their first start
  for (LuckyStarItem* star : stars) star->Tick(120);  // some move sideways too
  for (auto _ : state) {
    for (LuckyStarItem* star : stars) star->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FallingStarsStep);

}  // namespace

BENCHMARK_MAIN();
