// The in-play feedback's per-call costs, headless.
//
// Character: BM_CharacterSing calls Character::Sing over the eight lanes on
// a controller of 40 parameters (every lane word for lanes 0..7, "Idle",
// "IdleSpeed" and six long-note speeds), so each call scans the list by
// name as the game does; BM_CharacterSingLongStart adds the 16 long-note
// resets before its trigger. Both report `allocs_per_call` (every operator
// new of this program is counted, read around the timed loop only): a call
// builds no text and should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/CountingAllocator.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/Character.h"
#include "gameplay/StageContent.h"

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

BENCHMARK_MAIN();
