#pragma once
// DetachedDelay: "do this a fixed time later" on a temporary object of its
// own, for callers whose own object may be disabled or removed before the
// wait ends (a wait hosted there would die with it, see DelayUtil). The
// object removes itself once the action has run. The wait is scaled game
// time; the object belongs to the active scene, so a scene change ends it
// unrun, together with whatever the action would have touched.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class DetachedDelay : public engine::Component {
  ENGINE_COMPONENT(DetachedDelay)

 public:
  static constexpr const char* kObjectName = "DetachedDelay";

  static void Start(float seconds, std::function<void()> action);

 private:
  static engine::Routine Run(engine::Ref<engine::GameObject> self, float seconds, std::function<void()> action);
};
