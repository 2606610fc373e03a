// One touch frame of either character-test controller, headless, on its
// real scene ("GameCharTestSimulator" on song1's own chart and stage,
// "GameCharTestSimulatorV2" on a test stage): HandleTouch with five fingers
// (one pressing, two holding long notes, one releasing, one resting), its
// PauseOnPassedNote included, over 300 notes in use (the two held long
// notes and 298 short notes of the player on their way). The press and the
// release alternate between two fingers, so every frame has all five.
//
// The notes carry no chart record, so a hit sings nothing: the sung note
// is the piano player's, whose release routine the engine's scheduler
// allocates per note, and is not part of touch handling.
//
// Each press takes a note and may move the song on to it, so the scene is
// put back every kFramesPerRound frames: the notes returned and placed
// anew, the rating popups let go, the clock, the notes' container and the
// state as they were. Only
// HandleTouch is timed (manual time) and only its allocations are counted
// (every heap allocation of this program, engine/testing/CountingAllocator.h):
// once warm a frame allocates nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProcessObject.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "main/GameScenes.h"
#include "devtools/TestMap.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "ui/GameObjectPool.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kNotes = 300;
constexpr int kHeld = 2;
constexpr int kFramesPerRound = 50;
constexpr int kTimedFrames = 3000;
constexpr int kWarmRounds = 3;
// Seconds from the song's time to the first short note, and between two.
constexpr float kFirstAhead = 1.0f;
constexpr float kSpacing = 0.5f;

using GameState = GameController::GameState;

template <class Controller>
class TouchFrame {
 public:
  TouchFrame() : app_(kFrame) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
  }

  // Loads `scene` with the play state set for it and places the first round.
  bool Start(GameMode mode, Difficulty difficulty, std::string_view scene) {
    LevelController* level = LevelController::ins.get();
    level->currentCharacterIndex = 0;
    level->gameDifficultMode = difficulty;
    level->StartGame(mode, "song1", false);
    if (!app_.LoadScene(std::string(scene))) return false;
    app_.RunFrame();
    game_ = engine::FindObjectOfType<Controller>();
    if (!game_ || !app_.RunUntil([&] { return game_->isPlaying() && game_->musicController->GetCurrentTimePlay() > 0; },
                                 60 * 20))
      return false;
    app_.RunFor(0.5);  // the tap area comes to rest
    startTime_ = game_->musicController->GetCurrentTimePlay();
    startMoved_ = game_->timeMoved;
    startContainer_ = game_->boxsContainer->transform()->localPosition();
    return Round();
  }

  // One frame's touches built and handled; the seconds HandleTouch took.
  double Frame() {
    const bool pressWithFirst = (frame_++ % 2) == 0;
    const int pressing = pressWithFirst ? kPressA : kPressB;
    const int releasing = pressWithFirst ? kPressB : kPressA;
    Push(pressing, engine::TouchPhase::Began, Lane(0));
    Push(releasing, engine::TouchPhase::Ended, Lane(3));
    const float wiggle = (frame_ % 2) ? 1.0f : -1.0f;
    Push(kHoldA, engine::TouchPhase::Moved, Lane(1) + engine::Vec2{wiggle, 0});
    Push(kHoldB, engine::TouchPhase::Moved, Lane(2) + engine::Vec2{wiggle, 0});
    input().BeginFrame();
    const auto begin = std::chrono::steady_clock::now();
    game_->HandleTouch();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - begin).count();
  }

  // Every finger lifted, the notes, rating popups and touch effects
  // returned (the popups and effects go back when their animation ends,
  // which frames that only handle touches never reach), the song and the
  // state as at the start, then five fingers on 300 fresh notes.
  bool Round() {
    for (int finger = 0; finger < kFingers; ++finger) Push(finger, engine::TouchPhase::Ended, Lane(finger % 4));
    input().BeginFrame();
    game_->HandleTouch();
    input().BeginFrame();
    game_->touchList.clear();
    for (const auto& pool : Pools()) pool->ReturnAll();
    if (game_->textTouchEffPool) game_->textTouchEffPool->ReturnAll();
    for (const auto& [key, pool] : game_->touchEffectPoolHash)
      if (pool) pool->ReturnAll();
    game_->musicController->SetTimePlayMusic(startTime_);
    game_->timeMoved = startMoved_;
    game_->boxsContainer->transform()->set_localPosition(startContainer_);
    if (game_->gameState() != GameState::PLAYING) game_->SetGameState(GameState::PLAYING);
    Place();
    // The holding fingers take the long notes on the line, the resting one
    // and the first releasing one come down, then everyone stays.
    Push(kHoldA, engine::TouchPhase::Began, Lane(1));
    Push(kHoldB, engine::TouchPhase::Began, Lane(2));
    input().BeginFrame();
    game_->HandleTouch();
    Push(kRest, engine::TouchPhase::Began, Lane(3));
    Push(frame_ % 2 == 0 ? kPressB : kPressA, engine::TouchPhase::Began, Lane(3));
    input().BeginFrame();
    game_->HandleTouch();
    return NotesInUse() == kNotes;
  }

  void Rewind() {
    game_->musicController->SetTimePlayMusic(startTime_);
    game_->timeMoved = startMoved_;
    game_->boxsContainer->transform()->set_localPosition(startContainer_);
  }

  size_t NotesInUse() const {
    size_t count = 0;
    for (const auto& pool : Pools()) count += pool->inUseObjects.size();
    return count;
  }

 private:
  static constexpr int kPressA = 0, kHoldA = 1, kHoldB = 2, kPressB = 3, kRest = 4, kFingers = 5;

  engine::InputSystem& input() { return app_.world().Service<engine::InputSystem>(); }
  void Push(int finger, engine::TouchPhase phase, engine::Vec2 at) {
    input().PushTouch(finger, phase, at, app_.world().time().unscaledTime);
  }

  std::vector<std::shared_ptr<GameObjectPool>> Pools() const {
    std::vector<std::shared_ptr<GameObjectPool>> pools{game_->boxSquarePool, game_->boxSquareLongPool};
    for (const auto& [tag, pool] : game_->specialBoxPoolHash) pools.push_back(pool);
    std::erase(pools, nullptr);
    return pools;
  }

  float LineY() const { return game_->tTapArea->position().y; }

  engine::Vec2 Lane(int lane) const {
    const engine::Vec3 p = game_->mainCamera->WorldToScreenPoint({StageContent::kLaneX[lane], LineY(), 0});
    return {p.x, p.y};
  }

  // Two long notes standing on the line, made first (the lowest and the
  // first spawned, which is what a press of either controller takes first),
  // and short notes on their way, each as high above the line as its start
  // is ahead of the song, kSpacing apart: a jump to one leaves the next well
  // above the line, so play never waits.
  void Place() {
    const float now = game_->musicController->GetCurrentTimePlay();
    for (int i = 0; i < kNotes; ++i) {
      const bool isLong = i < kHeld;
      const int lane = isLong ? 1 + i : i % 4;
      const float ahead = isLong ? 0.0f : kFirstAhead + kSpacing * static_cast<float>(i - kHeld);
      BoxBase* box = game_->CreateBox(now + ahead, isLong ? 60 : 0, isLong ? 400.0f : 1.6f, true, lane, 0, true, "", 60);
      const engine::Vec3 at = box->transform()->position();
      const float height = isLong ? -0.2f : game_->boxSpeed * ahead;
      box->transform()->set_position({at.x, LineY() + height, at.z});
      // No chart record: nothing to sing (see the head of this file).
      box->boxBaseData = nullptr;
    }
  }

  engine::testing::HeadlessEngine app_;
  Controller* game_ = nullptr;
  float startTime_ = 0;
  float startMoved_ = 0;
  engine::Vec3 startContainer_{};
  int frame_ = 0;
};

template <class Controller>
void RunTouchFrames(benchmark::State& state, TouchFrame<Controller>& frames) {
  for (int round = 0; round < kWarmRounds; ++round) {
    for (int i = 0; i < kFramesPerRound; ++i) frames.Frame();
    if (!frames.Round()) {
      state.SkipWithError("the notes could not be placed again");
      return;
    }
  }
  uint64_t allocations = 0;
  int inRound = 0;
  for (auto _ : state) {
    const uint64_t before = engine::testing::AllocationCount();
    state.SetIterationTime(frames.Frame());
    allocations += engine::testing::AllocationCount() - before;
    if (++inRound == kFramesPerRound) {
      inRound = 0;
      if (!frames.Round()) {
        state.SkipWithError("the notes could not be placed again");
        return;
      }
    }
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["notes"] = double(frames.NotesInUse());
}

void BM_CharacterTestTouchFrame(benchmark::State& state) {
  TouchFrame<CharacterTestSimulatorGameController> frames;
  if (!frames.Start(GameMode::CharacterTest, Difficulty::normal, SceneController::SCENE_GAME_CHARACTER_TEST)) {
    state.SkipWithError("the first-generation game did not reach play with its notes placed");
    return;
  }
  RunTouchFrames(state, frames);
}

void BM_CharacterTestV2TouchFrame(benchmark::State& state) {
  TouchFrame<CharacterTestSimulatorGameControllerV2> frames;
  // A test stage: one far note, so the chart is not empty, over two minutes of silence.
  MapData* stage = TestMap::HoldNewStage("CharacterTestStage");
  const std::string chart =
      R"({"bpm": 120, "e1": 1, "g1": [{"o1": [[{"b1": 110, "n1": 0, "h1": 0, "f1": true}]]}]})";
  stage->noteDatas = {std::make_shared<engine::TextAsset>("bench", std::vector<uint8_t>(chart.begin(), chart.end()))};
  constexpr int kRate = 8000;
  stage->musicInst = engine::AudioClip::Create("silence", 120 * kRate, 1, kRate);
  if (!frames.Start(GameMode::CharacterTestV2, Difficulty::hard, SceneController::SCENE_GAME_CHARACTER_TEST_V2)) {
    state.SkipWithError("the second-generation game did not reach play with its notes placed");
    return;
  }
  RunTouchFrames(state, frames);
}

BENCHMARK(BM_CharacterTestTouchFrame)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterTestV2TouchFrame)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
