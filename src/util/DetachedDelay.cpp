/*
 * Runs a delayed action on a throwaway object: Start creates the host and starts Run on it, which
 * waits, acts and then destroys the host.
 */
#include "util/DetachedDelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

void DetachedDelay::Start(float seconds, std::function<void()> action) {
  auto* host = engine::GameObject::New(kObjectName)->AddComponent<DetachedDelay>();
  host->StartCoroutine(Run(engine::Ref<engine::GameObject>(host->gameObject()), seconds, std::move(action)));
}

engine::Routine DetachedDelay::Run(engine::Ref<engine::GameObject> self, float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
  // The action may itself have destroyed the host.
  if (self) engine::Destroy(self.get());
}
