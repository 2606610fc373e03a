// The tutorial's lesson check of one frame, headless: 150 notes on screen
// (120 short, every fourth the opponent's; 30 long), all well above the hit
// line, so no lesson is due and every note is tested. The opponent-note
// lesson is open (ISOPNINTU 1), so each short note runs both of its tests.
// `allocs_per_frame` (every heap allocation of this program is counted, read
// around the timed calls only) should be 0.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/GameController.h"
#include "hud/TutorialController.h"
#include "ui/GameObjectPool.h"

namespace {

constexpr int kShortNotes = 120;
constexpr int kLongNotes = 30;
constexpr float kLineY = -3;

class TutorialGame {
 public:
  TutorialGame() {
    engine::GameObject* root = engine::GameObject::New("Game");
    game_ = root->AddComponent<GameController>();
    game_->tTapArea = engine::Ref<engine::Transform>(engine::GameObject::New("TapArea", root->transform())->transform());
    game_->tTapArea->set_position({0, kLineY, 0});
    game_->boxSquarePool = FilledPool(kShortNotes, 4, 0);
    game_->boxSquareLongPool = FilledPool(kLongNotes, 0, kShortNotes);
    tutorial_ = root->AddComponent<TutorialController>();
    app_.RunFrame();  // the tutorial's Start
    GameConstants::ISOPNINTU = 1;
    game_->SetGameState(GameController::GameState::PLAYING);
  }

  void Check() { tutorial_->CheckLessons(); }
  bool HintShown() const { return static_cast<bool>(tutorial_->hintObject); }

 private:
  // `count` notes stacked above the line; every `opponentEvery`-th is the
  // opponent's (0: none).
  static std::shared_ptr<GameObjectPool> FilledPool(int count, int opponentEvery, int firstIndex) {
    auto pool = std::make_shared<GameObjectPool>();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* note = engine::GameObject::New("Note");
      auto* box = note->AddComponent<BoxBase>();
      box->isOpponent = opponentEvery > 0 && i % opponentEvery == 0;
      note->transform()->set_position({static_cast<float>(i % 4) - 1.5f, 4 + 0.1f * static_cast<float>(firstIndex + i), 0});
      pool->AddInUse(engine::Ref<engine::GameObject>(note));
    }
    return pool;
  }

  engine::testing::HeadlessEngine app_;
  GameController* game_ = nullptr;
  TutorialController* tutorial_ = nullptr;
};

void BM_TutorialFrameCheck(benchmark::State& state) {
  TutorialGame game;
  game.Check();  // the note caches fill once
  const uint64_t before = engine::testing::AllocationCount();
  for (auto _ : state) game.Check();
  state.counters["allocs_per_frame"] =
      double(engine::testing::AllocationCount() - before) / double(state.iterations());
  if (game.HintShown()) state.SkipWithError("a lesson started: the notes were meant to be far from the line");
}
BENCHMARK(BM_TutorialFrameCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
