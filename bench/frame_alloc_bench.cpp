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
//
// The scenes: the engine's smoke scene; "Home" as the game boots into it
// (its intro video plays over the first of the counted frames); the song
// list "LevelSelect2" standing still (also timed: a frame of a screen that
// does not change should cost next to nothing, under 0.1 ms); and the game
// scene playing "song1" on hard with bot play ("maps/song1-hard": its
// skeletal opponent, parallax, particles and fading rating popups), counted
// from a second and a half into its music, which must allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BootPlayState.h"
#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "app/SceneLoading.h"
#include "main/GameScenes.h"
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
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"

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

// A scene booted as `game --scene NAME` boots it (the play state made for
// it, with bot play), counted once its loading overlay is down.
bool BootScene(HeadlessRun& run, const std::string& scene, Difficulty difficulty) {
  RegisterGameScenes();
  GameProcessObject::Create(true);
  if (!BootPlayState::Apply(*LevelController::ins, scene, "", difficulty, true) || !run.Boot(scene)) return false;
  auto isUp = [&] { return SceneManager::activeSceneName() == scene && !SceneLoading::Instance()->isLoading(); };
  return run.RunUntil(isUp, kMaxBootFrames);
}

bool BootSongList(HeadlessRun& run) { return BootScene(run, "LevelSelect2", Difficulty::normal); }

bool Playing() { return GameController::THIS && GameController::THIS->isPlaying(); }

// Booted once the music has played half a second (the countdown and the
// music's start, which load and start voices, are over); counted from 60
// frames later, the 600 frames ending before the song does.
bool MusicPlays() {
  return Playing() && GameController::THIS->musicController &&
         GameController::THIS->musicController->GetCurrentTimePlay() > 0.5f;
}
bool BootHardGame(HeadlessRun& run) {
  return BootScene(run, "Game", Difficulty::hard) && run.RunUntil(MusicPlays, kMaxBootFrames);
}

// state.range(0): 1 to rasterise every frame into the offscreen target.
// `Still`, when given, must hold after the counted frames (the scene is
// still in the state that was to be counted).
template <bool (*Boot)(HeadlessRun&), int kWarmUp = kWarmUpFrames, bool (*Still)() = nullptr>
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
  for (int i = 0; i < kWarmUp; ++i) frame();

  const uint64_t allocationsBefore = testing::AllocationCount();
  const uint64_t freesBefore = testing::FreeCount();
  for (auto _ : state) frame();
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["frees_per_frame"] = double(testing::FreeCount() - freesBefore) / frames;
  state.counters["draw_records"] = double(Renderer::Get().lastFrame().size());
  if (Still && !Still()) state.SkipWithError("the scene left the state it was counted in");
}

BENCHMARK(BM_SteadyFrame<BootSmoke>)->Name("SteadyFrame/EngineSmoke")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootSmoke>)->Name("SteadyFrame/EngineSmoke_Rasterised")->Arg(1)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootHome>)->Name("SteadyFrame/Home")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootHome>)->Name("SteadyFrame/Home_Rasterised")->Arg(1)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootSongList>)->Name("SteadyFrame/LevelSelect2")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrame<BootHardGame, 60, Playing>)->Name("SteadyFrame/GameSong1HardBotPlay")->Arg(0)->Iterations(kCountedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
