#pragma once
// DenseGameplay: a game scene in play, headless, for the gameplay frame
// benchmarks: a generated dense chart (both sides, four lanes, short and
// long notes; about 150 boxes in use) on a fixture stage with a silent
// instrumental, played on the touch path with five touches every frame from
// a cycling script (two fingers holding the long lanes, presses and
// releases on the short lanes) on the player's lanes at the height of the
// tap area where a finger presses. RunGameplayFrames times its frames and
// reports `boxes` (boxes in use) and `allocs_per_frame` (every heap allocation
// of the program, read around the timed loop only).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameMode.h"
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

namespace dense_gameplay {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kSongSeconds = 90;
constexpr int kWarmUpFrames = 240;
constexpr int kTimedFrames = 1800;

// Seconds between two short notes of one lane: with the other short lane's
// notes halfway between, a short note every 35 ms of each side.
constexpr float kShortNoteSpacing = 0.07f;

// The compact chart text: short notes every `spacing` seconds in lanes 1
// and 2 (lane 2 half a spacing later) and 0.4 s holds every 0.5 s in lanes
// 0 and 3, for both sides.
inline std::string DenseChart(float spacing = kShortNoteSpacing) {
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
    for (float t = 1; t < kSongSeconds - 2; t += spacing) {
      note(t, 0, 1, player);
      note(t + spacing / 2, 0, 2, player);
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

// A game scene playing the dense chart (of `spacing`) in a mode, on the touch path.
class DenseGame {
 public:
  DenseGame(std::string scene, GameMode mode, float spacing = kShortNoteSpacing)
      : app_(kFrame), scene_(std::move(scene)) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    MapData* stage = TestMap::HoldNewStage("DenseStage");
    const std::string chart = DenseChart(spacing);
    stage->noteDatas = {std::make_shared<engine::TextAsset>("dense", std::vector<uint8_t>(chart.begin(), chart.end()))};
    constexpr int kRate = 8000;
    stage->musicInst = engine::AudioClip::Create("silence", static_cast<int>(kSongSeconds * kRate), 1, kRate);
    LevelController::ins->StartGame(mode, "song1", false);
    // The script hits only some notes: the missed ones must not end the
    // game while it is measured.
    GameController::notDie = true;
  }

  bool Start() {
    if (!app_.LoadScene(scene_)) return false;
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

  engine::testing::HeadlessEngine& app() { return app_; }

  int BoxesInUse() const {
    int n = 0;
    for (BoxBase* box : engine::FindObjectsOfType<BoxBase>())
      if (box->gameObject()->activeInHierarchy()) ++n;
    return n;
  }

 private:
  // The player's lane at the pressing tap area's height.
  engine::Vec2 ScreenAt(int lane) const {
    const float x = game_->GetDefaultBoxPos(false, false)[static_cast<size_t>(lane)]->position().x;
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({x, game_->tTapArea->position().y, 0});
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
  std::string scene_;
  GameController* game_ = nullptr;
  int frame_ = 0;
};

// The timed frames of `scene` in `mode`, drawing on or off.
inline void RunGameplayFrames(benchmark::State& state, const std::string& scene, GameMode mode, bool draw) {
  DenseGame game(scene, mode);
  if (!game.Start()) {
    state.SkipWithError("the game did not reach play");
    return;
  }
  engine::Renderer::Get().drawEnabled = draw;
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame();

  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) game.Frame();
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(engine::testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["boxes"] = game.BoxesInUse();
}


}  // namespace dense_gameplay
