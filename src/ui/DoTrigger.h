#pragma once
// DoTrigger: the base of small self-contained actions fired by other
// components (overlap and collider detectors, animation ticks, music times,
// counters ...). The base holds no state and does nothing when fired: no
// delay, no repeat rule, no once-only flag, no chaining; such rules belong
// to the firing side or to the subclass. Firing sides keep
// std::vector<engine::Ref<DoTrigger>> and call Fire, which skips empty and
// destroyed entries.
//
// A subclass declares itself with ENGINE_COMPONENT(Sub) and replaces Trigger.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DoTrigger : public engine::Component {
  ENGINE_COMPONENT(DoTrigger)

 public:
  // Performs the action at once, synchronously. The caller checks nothing
  // and may fire the same action any number of times.
  virtual void Trigger() {}

  // Trigger on every live entry, first to last. The list is copied first, so
  // an action that edits the holder's list does not disturb this pass.
  static void Fire(std::vector<engine::Ref<DoTrigger>> triggers);
};
