// One frame of the "Game" scene in play, headless: a generated dense chart
// (both sides, four lanes, short and long notes; about 150 boxes in use)
// on a fixture stage with a silent instrumental, played on the touch path
// with five touches every frame from a cycling script (two fingers holding
// the long lanes, presses and releases on the short lanes).
//
// BM_GameplayFrame times the frame with drawing switched off: the input
// frame start, the controller's, the music controller's and the boxes'
// steps and the tween step (target: under 0.3 ms). BM_GameplayEngineFrame
// times the whole headless frame as the game runs it, drawing recorded:
// the boxes, the touch effects and the fading rating popups drawn (target:
// under 0.6 ms). Both report `boxes` (boxes in use) and `allocs_per_frame`
// (every operator new of this program is counted, read around the timed
// loop only), which must read 0: once the pools are warm a frame, drawn or
// not, allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kSongSeconds = 90;
constexpr int kWarmUpFrames = 240;
constexpr int kTimedFrames = 1800;
// The world x of the four lanes and the hit line's y (the tap area).
constexpr float kLaneX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};
constexpr float kLineY = -2.9f;

// The compact chart text: short notes every 70 ms in lanes 1 and 2 and
// 0.4 s holds every 0.5 s in lanes 0 and 3, for both sides.
std::string DenseChart() {
  std::ostringstream out;
  std::vector<std::string> notes;
  auto note = [&](float start, float length, int lane, bool player) {
    std::ostringstream n;
    n << R"([{"b1": )" << start << R"(, "n1": )" << length << R"(, "h1": )" << lane << R"(, "f1": )"
      << (player ? "true" : "false") << "}]";
    notes.push_back(n.str());
  };
  for (int side = 0; side < 2; ++side) {
    const bool player = side == 0;
    for (float t = 1; t < kSongSeconds - 2; t += 0.07f) {
      note(t, 0, 1, player);
      note(t + 0.035f, 0, 2, player);
    }
    for (float t = 1; t < kSongSeconds - 2; t += 0.5f) {
      note(t, 0.4f, 0, player);
      note(t + 0.25f, 0.4f, 3, player);
    }
  }
  out << R"({"bpm": 120, "e1": )" << notes.size() << R"(, "g1": [{"o1": [)";
  for (size_t i = 0; i < notes.size(); ++i) out << (i ? ", " : "") << notes[i];
  out << "]}]}";
  return out.str();
}

// The game scene playing the dense chart, on the touch path.
class DenseGame {
 public:
  DenseGame() : app_(kFrame) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    MapData* stage = TestMap::HoldNewStage("DenseStage");
    const std::string chart = DenseChart();
    stage->noteDatas = {std::make_shared<engine::TextAsset>("dense", std::vector<uint8_t>(chart.begin(), chart.end()))};
    constexpr int kRate = 8000;
    stage->musicInst = engine::AudioClip::Create("silence", static_cast<int>(kSongSeconds * kRate), 1, kRate);
    LevelController::ins->StartGame(GameMode::FreePlay, "song1", false);
    // The script hits only some notes: the missed ones must not end the
    // game while it is measured.
    GameController::notDie = true;
  }

  bool Start() {
    if (!app_.LoadScene("Game")) return false;
    app_.RunFrame();
    game_ = engine::FindObjectOfType<GameController>();
    if (!game_) return false;
    return app_.RunUntil([&] { return game_->isPlaying() && game_->musicController->GetCurrentTimePlay() > 2; },
                         60 * 60);
  }

  // One frame: the script's touches for this frame, then the frame.
  void Frame() {
    Script();
    app_.RunFrame();
  }

  int BoxesInUse() const {
    int n = 0;
    for (BoxBase* box : engine::FindObjectsOfType<BoxBase>())
      if (box->gameObject()->activeInHierarchy()) ++n;
    return n;
  }

 private:
  engine::Vec2 ScreenAt(int lane) const {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({kLaneX[lane], kLineY, 0});
    return {p.x, p.y};
  }

  // A two-frame cycle of five touches each: fingers 0 and 1 hold lanes 0
  // and 3 throughout; one frame presses lanes 1 and 2 and releases the
  // finger of the frame before; the next presses one and releases two.
  void Script() {
    if (frame_ == 0) {
      app_.TouchBegin(0, ScreenAt(0));
      app_.TouchBegin(1, ScreenAt(3));
    } else {
      app_.TouchMove(0, ScreenAt(0));
      app_.TouchMove(1, ScreenAt(3));
    }
    if (frame_ % 2 == 0) {
      app_.TouchBegin(2, ScreenAt(1));
      app_.TouchBegin(3, ScreenAt(2));
      if (frame_ > 0) app_.TouchEnd(4, ScreenAt(1));
    } else {
      app_.TouchBegin(4, ScreenAt(1));
      app_.TouchEnd(2, ScreenAt(1));
      app_.TouchEnd(3, ScreenAt(2));
    }
    ++frame_;
  }

  engine::testing::HeadlessEngine app_;
  GameController* game_ = nullptr;
  int frame_ = 0;
};

template <bool kDraw>
void BM_Gameplay(benchmark::State& state) {
  DenseGame game;
  if (!game.Start()) {
    state.SkipWithError("the game did not reach play");
    return;
  }
  engine::Renderer::Get().drawEnabled = kDraw;
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame();

  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) game.Frame();
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(engine::testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["boxes"] = game.BoxesInUse();
}

void BM_GameplayFrame(benchmark::State& state) { BM_Gameplay<false>(state); }
void BM_GameplayEngineFrame(benchmark::State& state) { BM_Gameplay<true>(state); }

BENCHMARK(BM_GameplayFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayEngineFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
