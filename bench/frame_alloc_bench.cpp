// Heap allocations per steady frame of a running scene. Every heap allocation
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
//
// PlayedFrame/<scene>: one drawn frame of each mode's game scene in play,
// booted as `game --scene NAME --song song1 --bot-play` boots it (song1 on
// hard for "Game"), with the mode's scripted taps where play needs them, the
// draw list recorded every frame: 120 warm-up frames from half a second into
// the music, then up to 600 counted frames, fewer where the song (a food
// plate: its window) ends first; the frame that ends it is an event frame,
// as a scene switch is, and is not counted. PlayedFrame/Dense634 plays
// DenseGameplay's chart with each short lane a note every 15.5 ms (about 634
// boxes in use), drawn, on its touch script. Every heap allocation of the
// process counts, the C heap and other threads included; each should read 0 once
// warm. `frames` gives the frames counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DenseGameplay.h"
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
#include "devtools/InputScript.h"
#include "devtools/InputScriptPlayer.h"
#include "engine/testing/CountingAllocator.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "catalogue/Song.h"
#include "media/MusicPlayer.h"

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
  World& world() { return *world_; }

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
bool BootScene(HeadlessRun& run, const std::string& scene, Difficulty difficulty, const std::string& song = "") {
  RegisterGameScenes();
  GameProcessObject::Create(true);
  if (!BootPlayState::Apply(*LevelController::ins, scene, song, difficulty, true) || !run.Boot(scene)) return false;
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

// --- played frames ---------------------------------------------------------

constexpr const char* kPlayedSong = "song1";

// The next frame still plays: the music runs and stays short of the end
// the music controller stops at (CheckEndSong's limit), a frame ahead. A
// clock with no audio of its own (the first character test's, which sings
// each note as it is played) ends with the play state.
bool NextFrameInPlay() {
  if (!Playing()) return false;
  MusicController* music = GameController::THIS->musicController.get();
  if (!music) return false;
  const float end = music->currentSong && music->currentSong->endTime > 0
                        ? music->currentSong->endTime
                        : (music->musicPlayer ? music->musicPlayer->GetLength() : 0.0f);
  if (end <= 0) return true;
  const float limit = end - 2 * float(kFrame) - 0.1f;
  return music->GetCurrentTimePlay() + 2 * float(kFrame) < limit;
}

// Counts the played frames: `frame` runs one, `inPlay` tells whether the
// next one is still play. The frames past the end of play are not run.
template <class Frame, class InPlay>
void CountPlayedFrames(benchmark::State& state, Frame&& frame, InPlay&& inPlay) {
  for (int i = 0; i < kWarmUpFrames && inPlay(); ++i) frame();
  if (!inPlay()) {
    state.SkipWithError("play ended in the warm-up");
    return;
  }
  int counted = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    if (!inPlay()) continue;
    const uint64_t before = testing::AllocationCount();
    frame();
    // The frame that ends play switches to the results: an event frame,
    // as a scene switch is, and not counted.
    if (!Playing()) continue;
    allocations += testing::AllocationCount() - before;
    ++counted;
  }
  state.counters["allocs_per_frame"] = counted ? double(allocations) / counted : 0.0;
  state.counters["frames"] = counted;
  state.counters["draw_records"] = double(Renderer::Get().lastFrame().size());
}

// A mode's game scene as the game boots it, with the taps that bring it
// into play (an input script's lines), if it needs any.
struct PlayedScene {
  const char* scene;
  Difficulty difficulty;
  const char* script;
};

void BM_PlayedFrame(benchmark::State& state, PlayedScene played) {
  HeadlessRun run;
  if (!BootScene(run, played.scene, played.difficulty, kPlayedSong)) {
    state.SkipWithError("the scene did not boot");
    return;
  }
  std::unique_ptr<InputScriptPlayer> taps;
  if (*played.script) {
    std::string refused;
    std::optional<InputScript> script = InputScript::Parse(played.script, &refused);
    if (!script) {
      state.SkipWithError(refused.c_str());
      return;
    }
    taps = std::make_unique<InputScriptPlayer>(run.world(), std::move(*script));
  }
  Renderer::Get().drawEnabled = true;
  if (!run.RunUntil(MusicPlays, kMaxBootFrames)) {
    state.SkipWithError("the music did not start");
    return;
  }
  CountPlayedFrames(state, [&] { run.Frame(); }, NextFrameInPlay);
  if (taps && taps->failed()) state.SkipWithError("a scripted tap missed its target");
}

// The food scene: its enter video skipped, the first plate opened.
constexpr const char* kOpenFirstPlate =
    "wait 0.3\n"
    "press GameUI/SkipButton\n"
    "wait 0.5\n"
    "tap-object Disks/Disk0\n";

const PlayedScene kPlayedScenes[] = {
    {"Game", Difficulty::hard, ""},
    {"GameTwoJiver", Difficulty::normal, ""},
    {"GameDownToUp", Difficulty::normal, ""},
    {"GameLandscape", Difficulty::normal, ""},
    {"SkipstoneGame", Difficulty::normal, ""},
    {"ShottingGame", Difficulty::normal, ""},
    {"GameFood", Difficulty::normal, kOpenFirstPlate},
    {"GameChallenge", Difficulty::normal, ""},
    {"GameCharTestSimulator", Difficulty::normal, ""},
    {"GameCharTestSimulatorV2", Difficulty::normal, ""},
};

// Each short lane a note every 15.5 ms, on both sides: about 634 boxes in use.
constexpr float kDense634Spacing = 0.0155f;

void BM_PlayedDenseFrame(benchmark::State& state) {
  dense_gameplay::DenseGame game("Game", GameMode::FreePlay, kDense634Spacing);
  if (!game.Start()) {
    state.SkipWithError("the game did not reach play");
    return;
  }
  Renderer::Get().drawEnabled = true;
  CountPlayedFrames(state, [&] { game.Frame(); }, NextFrameInPlay);
  state.counters["boxes"] = game.BoxesInUse();
}

const bool kPlayedFramesRegistered = [] {
  for (const PlayedScene& played : kPlayedScenes) {
    benchmark::RegisterBenchmark((std::string("PlayedFrame/") + played.scene).c_str(), BM_PlayedFrame, played)
        ->Iterations(kCountedFrames)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("PlayedFrame/Dense634", BM_PlayedDenseFrame)
      ->Iterations(kCountedFrames)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
