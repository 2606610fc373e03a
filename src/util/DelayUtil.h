#pragma once
// DelayUtil: the one routine behind "do this a fixed time later".
//
//   StartCoroutine(DelayUtil::WaitAndInvoke(0.5f, [this_ref] { ... }));
//
// The routine is returned unstarted; the caller starts it on a component,
// normally its own, so it dies with that component's object: deactivating or
// destroying the object before the wait is over ends it and the action never
// runs (disabling only the component does not). The wait is scaled game time
// (frozen at time scale 0, stretched below 1). An empty action just ends.
// Plain objects without a component start theirs on CoroutineFunction.
#include <functional>

#include "engine/routine/Routine.h"

class DelayUtil {
 public:
  DelayUtil() = delete;

  static engine::Routine WaitAndInvoke(float seconds, std::function<void()> action);
};
