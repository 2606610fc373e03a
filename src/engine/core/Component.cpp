/*
 * Connects a component to the current world: a change of the enabled flag goes through Lifecycle,
 * and routines go to the world's scheduler with this component as their host. The world is looked
 * up on each call; without one, the flag still changes but no hooks run, and no routine is started
 * or stopped.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneVersion.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

// A copy starts a fresh lifecycle and has no owner until attached.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

void Component::set_enabled(bool value) {
  if (enabled_ == value) return;
  // Stored before the refresh, which brings the hook state in line with this flag.
  enabled_ = value;
  SceneVersion::Changed();
  if (World* w = World::Current()) Lifecycle::Refresh(*w, *this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  World* w = World::Current();
  // An empty handle comes back here too; StopCoroutine ignores it and IsCoroutineRunning answers
  // false for it.
  if (!w || !owner_ || destroyed_) return {};
  if (!owner_->activeInHierarchy()) {
    // A refused routine would otherwise leave its caller waiting for nothing.
    Log::Warning("routine not started: " + ObjectPath(*owner_) + " is inactive");
    return {};
  }
  return w->routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (World* w = World::Current(); w && handle) w->routines().Stop(handle.id());
}

bool Component::IsCoroutineRunning(const RoutineHandle& handle) const {
  World* w = World::Current();
  return w && handle && w->routines().IsRunning(handle.id());
}

void Component::StopAllCoroutines() {
  if (World* w = World::Current()) w->routines().StopAll(*this);
}

}  // namespace engine
