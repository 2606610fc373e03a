#pragma once
// Small parts for the stage-effect tests: a component set up before its
// object wakes (as a stage template sets it), and a logic trigger that
// counts its firings.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/LogicTrigger.h"

namespace gameplay_test {

// A new object holding a T that `setup` fills before the object's hooks run.
template <class T, class Setup>
T* SetUpBeforeWaking(const std::string& name, Setup setup, engine::Transform* parent = nullptr) {
  engine::GameObject* holder = engine::GameObject::New(name, parent);
  holder->SetActive(false);
  T* component = holder->AddComponent<T>();
  setup(*component);
  holder->SetActive(true);
  return component;
}

// A logic trigger whose firings add up in `*fired`.
inline LogicTrigger* CountingTrigger(const std::shared_ptr<int>& fired) {
  auto* trigger = engine::GameObject::New("Counted")->AddComponent<LogicTrigger>();
  trigger->OnTrigger.AddListener([fired] { ++*fired; });
  return trigger;
}

}  // namespace gameplay_test
