// Heap allocations per steady frame of a running scene. Every operator new
// of this executable is counted; each case boots its scene headless as the
// game does (the headless backend's virtual clock, background asset work
// finished before each frame), lets it settle, then counts over the timed
// frames and reports "allocs_per_frame" (engine/testing/CountingAllocator.h
// counts). A still scene should reach 0.
//
// Two paths per scene: the frame as a headless run steps it (offscreen,
// drawing is recorded and rasterised only when read), and the frame with its
// drawing rasterised into the offscreen target, as a window or a screenshot
// would (the pixels are read into a buffer kept across frames).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/SceneLoading.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/StartupScene.h"
#include "engine/assets/AssetWorker.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/runtime/SmokeScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/AppPaths.h"
#include "engine/testing/CountingAllocator.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 600;
// A boot that has not reached its scene by then has failed.
constexpr int kMaxBootFrames = 60 * 60;

// A fresh data folder for one run, removed afterwards.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "frame-alloc-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The game's headless loop, one frame at a time.
class HeadlessRun {
 public:
  HeadlessRun() : backend_(kFrame), world_(std::make_unique<World>()) {
    world_->Service<Platform>().AttachBackend(&backend_);
    world_->Service<InputSystem>();
    world_->Service<SceneSystem>();
    AppPaths::SetPersistentDataPath(data_.path());
    SetUpWorld(*world_);
  }
  ~HeadlessRun() { world_.reset(); }

  bool Boot(const std::string& scene) { return world_->Service<SceneSystem>().LoadNow(scene); }

  void Frame() {
    if (auto* worker = world_->FindService<AssetWorker>()) worker->WaitIdle();
    backend_.PollEvents(*world_);
    world_->RunFrame(backend_.frameStep());
    backend_.EndFrame(Platform::Get().targetFrameRate);
  }
  template <class Done>
  bool RunUntil(Done&& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

 private:
  TempDataFolder data_;
  HeadlessBackend backend_;
  std::unique_ptr<World> world_;
};

bool BootSmoke(HeadlessRun& run) {
  RegisterSmokeScene();
  return run.Boot(kSmokeSceneName);
}

// As the game boots: "Startup" loads its assets and opens "Home"; counting
// starts once Home's loading overlay is down.
bool BootHome(HeadlessRun& run) {
  RegisterGameScenes();
  GameProcessObject::Create(false);
  if (!run.Boot(StartupScene::kName)) return false;
  auto homeIsUp = [] {
    return SceneManager::activeSceneName() == StartupScene::kNextScene && !SceneLoading::Instance()->isLoading();
  };
  return run.RunUntil(homeIsUp, kMaxBootFrames);
}

// state.range(0): 1 to rasterise every frame into the offscreen target.
template <bool (*Boot)(HeadlessRun&)>
void BM_SteadyFrame(benchmark::State& state) {
  const bool rasterise = state.range(0) != 0;
  HeadlessRun run;
  if (!Boot(run)) {
    state.SkipWithError("the scene did not boot");
    return;
  }
  std::vector<uint8_t> pixels;
  auto frame = [&] {
    run.Frame();
    if (rasterise) Renderer::Get().ReadPixelsInto(pixels);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();

  const uint64_t allocationsBefore = testing::AllocationCount();
  const uint64_t freesBefore = testing::FreeCount();
  for (auto _ : state) frame();
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["frees_per_frame"] = double(testing::FreeCount() - freesBefore) / frames;
  state.counters["draw_records"] = double(Renderer::Get().lastFrame().size());
}

BENCHMARK(BM_SteadyFrame<BootSmoke>)->Name("SteadyFrame/EngineSmoke")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootSmoke>)->Name("SteadyFrame/EngineSmoke_Rasterised")->Arg(1)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootHome>)->Name("SteadyFrame/Home")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootHome>)->Name("SteadyFrame/Home_Rasterised")->Arg(1)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
