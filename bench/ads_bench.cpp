// The ads' per-frame and per-request costs on the test engine: a banner
// area's frame step while the ratio is unchanged (the usual frame; aim under
// 50 ns, no allocation) and the interstitial gate's time and play-count test
// (aim under 100 ns); the cloud banner controller's frame step before and
// after its start (aim under 100 ns, no allocation) and the per-kind banner
// selection of a 50-banner list, half of it clicked (aim under 50 us for the
// four kinds). Allocations are read through the counting allocator.
#include <benchmark/benchmark.h>

#include <string>

#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "ads/CloudAdsBannerCollection.h"
#include "ads/cloudbanners/CloudAdsBannerController.h"
#include "ads/cloudbanners/ForceUpdateCloudBanner.h"
#include "save/IBannerCacheStore.h"
#include "save/StoreRegistry.h"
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

// Arg 0: waiting for the remote configuration; 1: started (here stopped at
// the cloud-call switch, as every started controller ends).
void BM_CloudBannerControllerFrame(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  auto* controller = engine::GameObject::New("CloudAdsBanners")->AddComponent<CloudAdsBannerController>();
  controller->isBannerRequested = state.range(0) == 1;
  app.RunFrames(2);
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) {
    controller->Update();
    benchmark::DoNotOptimize(controller->isBannerRequested);
  }
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_CloudBannerControllerFrame)->Arg(0)->Arg(1);

void BM_CloudBannerSelection(benchmark::State& state) {
  engine::testing::HeadlessEngine app;
  const char* kinds[] = {"home-banner", "home-fullscreen", "support", "force-update", "other"};
  CloudAdsBannerCollection collection;
  for (int i = 0; i < 50; ++i) {
    RawCloudAdsBanner raw;
    raw.id = "banner-" + std::to_string(i);
    raw.adsId = kinds[i % 5];
    raw.text = "Play the new game\\nnow";
    raw.url = "https://store.example.com/" + raw.id;
    raw.imageUrl = "https://img.example.com/" + raw.id + ".png";
    collection.banners.push_back(raw);
    if (i % 2 == 0) StoreRegistry::Instance().GetBannerCacheStore().SetClicked(raw.id);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(collection.GetBanner<HomeCloudBanner>());
    benchmark::DoNotOptimize(collection.GetBanner<FullScreenBanner>());
    benchmark::DoNotOptimize(collection.GetBanner<SupportCloudBanner>());
    benchmark::DoNotOptimize(collection.GetBanner<ForceUpdateCloudBanner>());
  }
}
BENCHMARK(BM_CloudBannerSelection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
