// The shooting controller's pass with the finger held, headless: 300 notes
// in use (100 short, 100 long, and 50 in each of two special pools, one of
// them a long one), a third of them under the sight of the real gun
// "guns/gun-1", the rest spread over the other lanes and heights.
//
// BM_ShootingPass times HandleTouch in the held state the passes reach
// after the first frame (the notes in sight hit, the long ones held), and
// reports `allocs_per_pass` (every heap allocation of this program is counted,
// read around the timed loop only): a pass should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameProcessObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/BoxBase.h"
#include "gameplay/DefaultNoteTemplates.h"
#include "modes/shooting/GunContent.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"
#include "ui/GameObjectPool.h"

namespace {

constexpr float kLineY = -2.2f;
constexpr float kLaneX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};
constexpr int kWarmUpPasses = 10;

class HeldShooting {
 public:
  HeldShooting() {
    engine::Platform::Get().isMobile = true;
    GameProcessObject::Create(true);
    GunContent::Register();
    auto* camera = engine::GameObject::New("Main Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.689f;
    engine::GameObject* root = engine::GameObject::New("Game");
    game_ = root->AddComponent<ShottingGameController>();
    game_->mainCamera = engine::Ref<engine::Camera>(camera);
    game_->boxsContainer = engine::Ref<engine::GameObject>(engine::GameObject::New("Boxes", root->transform()));
    game_->boxSpeed = game_->baseBoxSpeed;
    game_->timeWaitBeforStart = 1000000;  // the notes never move by themselves
    engine::GameObject* templates = engine::GameObject::New("Templates");
    templates->SetActive(false);
    shortTemplate_ = DefaultNoteTemplates::BuildShort(templates->transform());
    longTemplate_ = DefaultNoteTemplates::BuildLong(templates->transform());
    game_->boxSquarePool = game_->GetPoolGameObject("", false);
    game_->boxSquareLongPool = game_->GetPoolGameObject("", true);

    auto gunTemplate = engine::Resources::Load<engine::Template>("guns/gun-1");
    if (gunTemplate) engine::Instantiate(*gunTemplate)->GetComponent<GunController>()->SetGunPosXConfig(-2.844f, 2.844f);

    // 0..99 short, 100..199 long, 200..249 special "alt", 250..299 the
    // special long pool "spark-long".
    for (int i = 0; i < 300; ++i) {
      const bool isLong = (i >= 100 && i < 200) || i >= 250;
      Place(i, i % 3 == 0, isLong, i < 200 ? "" : i < 250 ? "alt" : "spark");
    }
    game_->SetGameState(GameController::GameState::PLAYING);
    app_.TouchBegin(0, {270, 300});
    app_.RunFrame();
  }

  void Pass() { game_->HandleTouch(); }
  bool Ready() const { return static_cast<bool>(GunController::ins); }

 private:
  // A third of the notes lie under the sight at the centre (on the heights
  // the strict test covers); the others on the outer lanes, high above.
  void Place(int index, bool inSight, bool isLong, const std::string& tag) {
    const std::shared_ptr<GameObjectPool> pool = game_->GetPoolGameObject(tag, isLong);
    pool->CreateItem(isLong ? longTemplate_ : shortTemplate_, game_->boxsContainer->transform());
    BoxBase* box = pool->Take()->GetComponent<BoxBase>();
    box->reset();
    box->isOpponent = false;
    box->setScaleBox(isLong ? 4.0f : 1.6f);
    const float x = inSight ? 0.3f * static_cast<float>(index % 3) - 0.3f : kLaneX[index % 2 ? 0 : 3];
    const float y = inSight ? kLineY + 0.1f * static_cast<float>(index % 7) - 0.3f : 4 + 0.01f * static_cast<float>(index);
    box->transform()->set_localPosition({x, y, 0});
  }

  engine::testing::HeadlessEngine app_;
  ShottingGameController* game_ = nullptr;
  engine::GameObject* shortTemplate_ = nullptr;
  engine::GameObject* longTemplate_ = nullptr;
};

void BM_ShootingPass(benchmark::State& state) {
  HeldShooting shooting;
  if (!shooting.Ready()) {
    state.SkipWithError("no gun");
    return;
  }
  for (int i = 0; i < kWarmUpPasses; ++i) shooting.Pass();
  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) shooting.Pass();
  state.counters["allocs_per_pass"] =
      double(engine::testing::AllocationCount() - allocationsBefore) / double(state.iterations());
}

BENCHMARK(BM_ShootingPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
