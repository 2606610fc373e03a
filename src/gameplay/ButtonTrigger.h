#pragma once
// ButtonTrigger: fires its trigger actions, in order, in each frame in which
// `key` goes down. Holding the key does not repeat; every new press fires
// the whole list again. Empty or destroyed actions are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

class DoTrigger;

class ButtonTrigger : public engine::Component {
  ENGINE_COMPONENT(ButtonTrigger)

 public:
  std::vector<engine::Ref<DoTrigger>> triggers;  // the actions
  engine::KeyCode key = engine::KeyCode::A;

  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
