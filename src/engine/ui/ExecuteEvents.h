#pragma once
// ExecuteEvents: sends a pointer event to the handler components of an object.
// Only components that are active and enabled receive events; a handler that
// throws is logged as "<Type>.<Handler>: <what>" and the event goes on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ExecuteEvents {

template <class Handler>
bool CanHandle(const GameObject& go) {
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// Calls `method` on every handler component of `go`; true if there was one.
template <class Handler>
bool Execute(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
             const char* hookName = "OnPointerEvent") {
  if (!go) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<Handler*>(c);
    if (World* w = c->world()) {
      w->CallHook(*c, hookName, [&] { (handler->*method)(data); });
    } else {
      (handler->*method)(data);
    }
  }
  return !targets.empty();
}

// The nearest object at or above `go` that handles Handler, or nullptr.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* at = go; at; at = at->parent())
    if (CanHandle<Handler>(*at)) return at;
  return nullptr;
}

// Sends the event to the nearest handler at or above `go`; returns that object.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
                             const char* hookName = "OnPointerEvent") {
  GameObject* target = GetEventHandler<Handler>(go);
  if (target) Execute<Handler>(target, data, method, hookName);
  return target;
}

}  // namespace engine::ExecuteEvents
