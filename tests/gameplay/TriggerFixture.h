#pragma once
// Small parts for the trigger tests: props whose animator knows a few
// triggers, an action that records its firings, and a running game whose
// play time the test sets.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameStatic.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameController.h"
#include "gameplay/MusicController.h"
#include "ui/DoTrigger.h"

namespace gameplay_test {

// A prop whose animator declares the given trigger parameters and two
// states, "Rest" (the default) and "Away".
inline engine::Animator* TriggerProp(const std::string& name, const std::vector<std::string>& triggers) {
  nlohmann::json parameters = nlohmann::json::array();
  for (const std::string& trigger : triggers) parameters.push_back({{"name", trigger}, {"type", "trigger"}});
  const nlohmann::json controller = {
      {"name", name}, {"parameters", parameters}, {"states", {{{"name", "Rest"}}, {{"name", "Away"}}}}};
  return engine::GameObject::New(name)->AddComponent<engine::Animator>(engine::AnimatorController::FromJson(controller));
}

// A trigger action that appends its name to a shared record when fired.
class RecordingTrigger : public DoTrigger {
  ENGINE_COMPONENT(RecordingTrigger)

 public:
  std::shared_ptr<std::vector<std::string>> record;
  void Trigger() override { record->push_back(gameObject()->name()); }
};

inline std::vector<engine::Ref<DoTrigger>> RecordingTriggers(const std::vector<std::string>& names,
                                                               std::shared_ptr<std::vector<std::string>> record) {
  std::vector<engine::Ref<DoTrigger>> triggers;
  for (const std::string& name : names) {
    auto* trigger = engine::GameObject::New(name)->AddComponent<RecordingTrigger>();
    trigger->record = record;
    triggers.emplace_back(trigger);
  }
  return triggers;
}

// A music clock whose play time is whatever the test sets.
class SetTimeClock : public MusicController {
  ENGINE_COMPONENT(SetTimeClock)

 public:
  float time = 0;
  float GetCurrentTimePlay() override { return time; }
};

// The running game (GameController::THIS once its first frame ran) with a
// SetTimeClock.
struct SetTimeGame {
  SetTimeGame() {
    engine::GameObject* root = engine::GameObject::New("Game");
    game = root->AddComponent<GameController>();
    root->AddComponent<GameStatic>()->gameController = engine::Ref<GameController>(game);
    clock = engine::GameObject::New("Music", root->transform())->AddComponent<SetTimeClock>();
    game->musicController = engine::Ref<MusicController>(clock);
  }
  GameController* game = nullptr;
  SetTimeClock* clock = nullptr;
};

}  // namespace gameplay_test
