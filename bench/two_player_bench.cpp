// One frame of the two-player battle's own work, headless, on the real
// "GameTwoJiver" scene: the controller's HandleTouch with ten fingers (five
// on each half, held), its MoveBoxes, and the two-player per-note update of
// 300 notes in use (150 per half: short notes on their way and long notes
// under the fingers). The notes' containers are put back after each frame,
// so the same 300 notes stay in use for the whole run.
//
// `allocs_per_frame` counts every heap allocation of this program around the
// timed loop: in steady state a frame allocates nothing.
#include <benchmark/benchmark.h>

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
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/MapData.h"
#include "gameplay/MusicController.h"
#include "gameplay/StageContent.h"
#include "modes/two-player/TwoJiverGameController.h"
#include "modes/two-player/TwoJiverGameScene.h"
#include "ui/GameObjectPool.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kSongSeconds = 120;
constexpr int kNotesPerHalf = 150;
constexpr int kLongPerHalf = 5;
constexpr int kTimedFrames = 3000;

class BattleFrame {
 public:
  BattleFrame() : app_(kFrame) {
    engine::Platform::Get().isMobile = true;
    RegisterGameScenes();
    GameProcessObject::Create(true);
    MapData* stage = TestMap::HoldNewStage("BattleStage");
    // One far note, so the chart is not empty; the frame's notes are placed.
    const std::string chart =
        R"({"bpm": 120, "e1": 1, "g1": [{"o1": [[{"b1": 110, "n1": 0, "h1": 0, "f1": true}]]}]})";
    stage->noteDatas = {std::make_shared<engine::TextAsset>("battle", std::vector<uint8_t>(chart.begin(), chart.end()))};
    constexpr int kRate = 8000;
    stage->musicInst = engine::AudioClip::Create("silence", static_cast<int>(kSongSeconds * kRate), 1, kRate);
    LevelController::ins->StartGame(GameMode::TwoJiver, "song1", false);
  }

  bool Start() {
    if (!app_.LoadScene(TwoJiverGameScene::kName)) return false;
    app_.RunFrame();
    game_ = engine::FindObjectOfType<TwoJiverGameController>();
    if (!game_ || !app_.RunUntil([&] { return game_->isPlaying() && game_->match; }, 60 * 60)) return false;
    app_.RunFor(0.5);  // the tap areas come to rest
    for (bool top : {false, true}) Place(top);
    // Ten fingers down, one frame later held: the frame's touches stay
    // Stationary from here on.
    for (int finger = 0; finger < 10; ++finger) app_.TouchBegin(finger, Finger(finger));
    app_.RunFrame();
    for (int finger = 0; finger < 10; ++finger) app_.TouchMove(finger, Finger(finger));
    app_.RunFrame();
    for (const auto& object : game_->boxSquarePool->inUseObjects) notes_.emplace_back(object->GetComponent<BoxBase>());
    for (const auto& object : game_->boxSquareLongPool->inUseObjects) notes_.emplace_back(object->GetComponent<BoxBase>());
    bottomY_ = game_->boxsContainer->transform()->localPosition();
    topY_ = game_->boxsContainer2->transform()->localPosition();
    return notes_.size() == 2 * kNotesPerHalf;
  }

  void Frame() {
    game_->HandleTouch();
    game_->MoveBoxes();
    for (const engine::Ref<BoxBase>& note : notes_)
      if (note) note->Update();
    game_->boxsContainer->transform()->set_localPosition(bottomY_);
    game_->boxsContainer2->transform()->set_localPosition(topY_);
  }

  size_t NotesInUse() const {
    return game_->boxSquarePool->inUseObjects.size() + game_->boxSquareLongPool->inUseObjects.size();
  }

 private:
  float LineY(bool top) const { return game_->GetPerfectArea(top)->position().y; }

  engine::Vec2 Finger(int finger) const {
    const bool top = finger >= 5;
    const int lane = finger % 4;
    const engine::Vec3 p =
        game_->mainCamera->WorldToScreenPoint({StageContent::kLaneX[lane], LineY(top) + (top ? 0.1f : -0.1f), 0});
    return {p.x, p.y};
  }

  // Long notes over the half's line (five, one per finger), short notes on
  // their way, beyond reach.
  void Place(bool top) {
    const bool isPlayer = !top;  // the first player sits at the bottom
    const float direction = top ? -1.0f : 1.0f;  // towards the spawn row
    for (int i = 0; i < kNotesPerHalf; ++i) {
      const bool isLong = i < kLongPerHalf;
      const int lane = i % 4;
      BoxBase* box = game_->CreateBox(100, isLong ? 60 : 0, isLong ? 400.0f : 1.6f, isPlayer, lane, 0, true, "", 60);
      const engine::Vec3 at = box->transform()->position();
      const float ahead = isLong ? -0.2f : 2.5f + 0.02f * static_cast<float>(i);
      box->transform()->set_position({at.x, LineY(top) + direction * ahead, at.z});
    }
  }

  engine::testing::HeadlessEngine app_;
  TwoJiverGameController* game_ = nullptr;
  std::vector<engine::Ref<BoxBase>> notes_;
  engine::Vec3 bottomY_{}, topY_{};
};

void BM_TwoPlayerFrame(benchmark::State& state) {
  BattleFrame battle;
  if (!battle.Start()) {
    state.SkipWithError("the battle did not reach play with its notes placed");
    return;
  }
  for (int i = 0; i < 240; ++i) battle.Frame();
  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) battle.Frame();
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(engine::testing::AllocationCount() - allocationsBefore) / frames;
  state.counters["notes"] = double(battle.NotesInUse());
}

BENCHMARK(BM_TwoPlayerFrame)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
