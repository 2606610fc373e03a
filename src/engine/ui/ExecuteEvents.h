#pragma once
// ExecuteEvents: sends a pointer event to the handler components of an object.
// Only components that are active and enabled receive events; a handler that
// throws is logged as "<Type>.<Handler>: <what>" and the event goes on.
#include <array>
#include <cstddef>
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
// The handlers are snapshot first (a handler may add or remove components),
// on the stack for the few an object has, so that routing a touch does not
// allocate.
template <class Handler>
bool Execute(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&),
             const char* hookName = "OnPointerEvent") {
  if (!go) return false;
  constexpr size_t kOnStack = 8;
  std::array<Ref<Component>, kOnStack> first;
  std::vector<Ref<Component>> more;
  size_t count = 0;
  for (auto& c : go->components()) {
    if (!c->isActiveAndEnabled() || !dynamic_cast<Handler*>(c.get())) continue;
    if (count < kOnStack) {
      first[count] = Ref<Component>(c.get());
    } else {
      more.emplace_back(c.get());
    }
    ++count;
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = (i < kOnStack ? first[i] : more[i - kOnStack]).get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<Handler*>(c);
    auto call = [handler, method, &data] { (handler->*method)(data); };
    if (World* w = c->world()) {
      w->CallHook(*c, hookName, [&call] { call(); });  // small enough for std::function to hold in place
    } else {
      call();
    }
  }
  return count > 0;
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
