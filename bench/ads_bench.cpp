// The ads' per-frame and per-request costs on the test engine: a banner
// area's frame step while the ratio is unchanged (the usual frame; aim under
// 50 ns, no allocation) and the interstitial gate's time and play-count test
// (aim under 100 ns). Allocations are read through the counting allocator.
#include <benchmark/benchmark.h>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "engine/core/GameObject.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "engine/ui/UIFactory.h"

namespace {

void BM_BannerAreaUnchangedFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  engine::Canvas* canvas = engine::NewCanvas("Canvas");
  BannerArea* area = BannerArea::AddToScreen(canvas->transform());
  BannerArea::heightDevideWidth = 0.15f;
  app.RunFrames(2);
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    area->Update();
    benchmark::DoNotOptimize(area->appliedRatio);
  }
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_BannerAreaUnchangedFrame);

void BM_CanShowInterstitial(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* manager = engine::GameObject::New("AdsManager")->AddComponent<AdsManager>();
  app.RunFrames(6);
  bool isMain = true;
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager->CanShowInterstitial(isMain));
    isMain = !isMain;
  }
  state.counters["allocs_per_call"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_CanShowInterstitial);

}  // namespace

BENCHMARK_MAIN();
