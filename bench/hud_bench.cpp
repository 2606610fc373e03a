// The in-play feedback's per-call costs, headless.
//
// Character: BM_CharacterSing calls Character::Sing over the eight lanes on
// a controller of 40 parameters (every lane word for lanes 0..7, "Idle",
// "IdleSpeed" and six long-note speeds), so each call scans the list by
// name as the game does; BM_CharacterSingLongStart adds the 16 long-note
// resets before its trigger. Both report `allocs_per_call` (every operator
// new of this program is counted, read around the timed loop only): a call
// builds no text and should allocate nothing.
//
// HUD feedback, on the test engine with drawing off (allocations read
// around the measured calls only):
// BM_FeedbackFrame: one frame with 10 popups in flight, 5 touch effects
// playing and the bar's redraw tweens running, none of them started in the
// timed frame; `allocs_per_frame` should be 0.
// BM_PopupAndTouchEffectPlay: one popup play plus one touch-effect play on
// warm pools; `allocs_per_play` is the popup's tween sequence, and
// `pool_growth` (objects the pools made while timed) should be 0.
// BM_HealthBarUpdateBar: one redraw of a bar in a running game.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/hud/HudParts.h"
#include "app/GameStatic.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/GameController.h"
#include "gameplay/MapData.h"
#include "gameplay/StageContent.h"
#include "hud/HealthBar.h"
#include "hud/RatingPopupTemplate.h"
#include "hud/TextScoreBonusEffect.h"
#include "hud/TouchEffect.h"
#include "hud/TouchEffectTemplate.h"
#include "ui/GameObjectPool.h"

namespace {
namespace stage_character {

constexpr int kLanes = 8;
constexpr int kLongSpeeds = 6;

std::shared_ptr<engine::AnimatorController> FortyParameters() {
  auto controller = std::make_shared<engine::AnimatorController>("Bench");
  for (const char* base : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
    for (int lane = 0; lane < kLanes; ++lane)
      controller->AddParameter({base + std::to_string(lane), engine::AnimatorParameterType::Trigger});
  controller->AddParameter({"Idle", engine::AnimatorParameterType::Trigger});
  controller->AddParameter({"IdleSpeed", engine::AnimatorParameterType::Float});
  for (int lane = 0; lane < kLongSpeeds; ++lane)
    controller->AddParameter({"SingLongSpeed" + std::to_string(lane), engine::AnimatorParameterType::Float});
  return controller;
}

class SingingCharacter {
 public:
  SingingCharacter() {
    engine::GameObject* object = engine::GameObject::New("A stage character of the bench");
    auto* looks = engine::GameObject::New("looks", object->transform())->AddComponent<engine::SpriteRenderer>();
    looks->sprite = StageContent::Quad(engine::Color::White());
    character_ = object->AddComponent<Character>();
    character_->animator = engine::Ref<engine::Animator>(object->AddComponent<engine::Animator>(FortyParameters()));
  }
  Character& character() { return *character_; }

 private:
  engine::testing::HeadlessEngine app_;
  Character* character_ = nullptr;
};

template <void (Character::*kCall)(int)>
void BM_CharacterCall(benchmark::State& state) {
  SingingCharacter fixture;
  Character& character = fixture.character();
  int lane = 0;
  const uint64_t allocationsBefore = engine::testing::AllocationCount();
  for (auto _ : state) {
    (character.*kCall)(lane);
    lane = (lane + 1) % kLanes;
  }
  state.counters["allocs_per_call"] =
      double(engine::testing::AllocationCount() - allocationsBefore) / double(state.iterations());
}

void BM_CharacterSing(benchmark::State& state) { BM_CharacterCall<&Character::Sing>(state); }
void BM_CharacterSingLongStart(benchmark::State& state) { BM_CharacterCall<&Character::SingLongStart>(state); }

BENCHMARK(BM_CharacterSing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterSingLongStart)->Unit(benchmark::kMicrosecond);

}  // namespace stage_character
}  // namespace

namespace {
namespace hud_feedback {

constexpr int kPopups = 10;
constexpr int kTouchEffects = 5;
// Frames measured before everything is started again (popups last 60).
constexpr int kFramesPerRound = 30;
constexpr int kPlaysPerFrame = 20;

// A bare running game with the built-in popup and touch-effect templates,
// a warm popup pool, a warm touch-effect pool and a health bar with faces.
class FeedbackGame {
 public:
  FeedbackGame() {
    engine::Renderer::Get().drawEnabled = false;
    engine::GameObject* templates = engine::GameObject::New("Templates");
    templates->SetActive(false);
    game_ = hud_test::BareGame();
    game_->touchEffectPrefab = TouchEffectTemplate::Build("TouchEffect", templates->transform());
    MapData* stage = game_->mapData.get();
    stage->myPlayer = engine::Ref<Character>(WithFaces("Hero", stage));
    stage->opPlayer = engine::Ref<Character>(WithFaces("Rival", stage));

    engine::GameObject* popupTemplate = engine::GameObject::New("Rating", templates->transform());
    RatingPopupTemplate::Dress(*popupTemplate);
    popups_ = std::make_shared<GameObjectPool>();
    for (int i = 0; i < kPopups + 2; ++i) popups_->CreateItem(popupTemplate, stage->transform());

    bar_ = hud_test::BuildHealthBar();
    game_->healthBar = engine::Ref<HealthBar>(bar_);
    app_.RunFrame();

    // Warm: every pooled object played once and back, the pools full; the
    // frame measure keeps playing the same popups and effects.
    for (int i = 0; i < kPopups; ++i) flying_.emplace_back(PlayPopup(i));
    for (int lane = 0; lane < kTouchEffects; ++lane) {
      game_->addTouchEffect(nullptr, {0, 0, 0}, lane % 4, nullptr);
      splashes_.emplace_back(TouchEffects()->inUseObjects.back()->GetComponent<TouchEffect>());
    }
    app_.RunFor(1.2);
  }

  // Starts what a frame measures again on the same objects (a play over a
  // running one stops it): popups, effects and the bar's tweens.
  void StartRound() {
    for (int i = 0; i < kPopups; ++i)
      if (flying_[i]) flying_[i]->PlayEffectByState(HitRating::PERFECT, "123", "12.5ms", 121 + i);
    for (int lane = 0; lane < kTouchEffects; ++lane) {
      if (!splashes_[lane]) continue;
      splashes_[lane]->Play(lane % 4);
      splashes_[lane]->ReturnAfter(TouchEffects(), splashes_[lane]->time);
    }
    bar_->currentHealth = bar_->currentHealth > 10 ? 5 : 25;
    bar_->UpdateBar();
  }
  TextScoreBonusEffect* PlayPopup(int combo) {
    engine::GameObject* taken = popups_->Take();
    if (!taken) return nullptr;
    combo_ = std::to_string(combo + 100);
    auto* popup = taken->GetComponent<TextScoreBonusEffect>();
    popup->PlayEffectByState(HitRating::PERFECT, combo_, "12.5ms", 121);
    return popup;
  }
  std::shared_ptr<GameObjectPool> TouchEffects() {
    return game_->GetTouchEffectPool(game_->touchEffectPrefab.get());
  }
  void PlayTouchEffect() { game_->addTouchEffect(nullptr, {0, 0, 0}, 1, nullptr); }
  // Hands back what is in use at once, so the pools never grow.
  void ReturnAll() {
    while (!popups_->inUseObjects.empty()) popups_->PutBack(popups_->inUseObjects.front());
    const auto touches = TouchEffects();
    while (!touches->inUseObjects.empty()) touches->PutBack(touches->inUseObjects.front());
  }
  size_t PooledObjects() {
    const auto touches = TouchEffects();
    return popups_->freeObjects.size() + popups_->inUseObjects.size() + touches->freeObjects.size() +
           touches->inUseObjects.size();
  }
  void Frame() { app_.RunFrame(); }
  HealthBar& bar() { return *bar_; }

 private:
  static Character* WithFaces(const char* name, MapData* stage) {
    const auto face = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    return hud_test::CharacterWithFaces(name, stage->transform(), face, face, face);
  }

  engine::testing::HeadlessEngine app_;
  GameController* game_ = nullptr;
  std::shared_ptr<GameObjectPool> popups_;
  HealthBar* bar_ = nullptr;
  std::string combo_;
  std::vector<engine::Ref<TextScoreBonusEffect>> flying_;
  std::vector<engine::Ref<TouchEffect>> splashes_;
};

void BM_FeedbackFrame(benchmark::State& state) {
  FeedbackGame game;
  uint64_t allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesPerRound == 0) {
      state.PauseTiming();
      game.StartRound();
      game.Frame();  // the new tweens' first (zero) step
      state.ResumeTiming();
    }
    const uint64_t before = engine::testing::AllocationCount();
    game.Frame();
    allocations += engine::testing::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}
BENCHMARK(BM_FeedbackFrame)->Iterations(1800)->Unit(benchmark::kMicrosecond);

void BM_PopupAndTouchEffectPlay(benchmark::State& state) {
  FeedbackGame game;
  const size_t pooled = game.PooledObjects();
  uint64_t allocations = 0;
  int plays = 0;
  for (auto _ : state) {
    const uint64_t before = engine::testing::AllocationCount();
    game.PlayPopup(plays);
    game.PlayTouchEffect();
    allocations += engine::testing::AllocationCount() - before;
    state.PauseTiming();
    game.ReturnAll();
    if (++plays % kPlaysPerFrame == 0) game.Frame();  // ended sequences leave the tween list
    state.ResumeTiming();
  }
  state.counters["allocs_per_play"] = double(allocations) / double(state.iterations());
  state.counters["pool_growth"] = double(game.PooledObjects() - pooled);
}
BENCHMARK(BM_PopupAndTouchEffectPlay)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_HealthBarUpdateBar(benchmark::State& state) {
  FeedbackGame game;
  int calls = 0;
  for (auto _ : state) {
    game.bar().UpdateBar();
    if (++calls % kPlaysPerFrame == 0) {
      state.PauseTiming();
      game.Frame();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_HealthBarUpdateBar)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace hud_feedback
}  // namespace

BENCHMARK_MAIN();
