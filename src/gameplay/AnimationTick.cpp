/*
 * Counts each beat, sets the animators' trigger, then fires the chained actions in order.
 */
#include "gameplay/AnimationTick.h"

void AnimationTick::Tick(int /*bpm*/) {
  ++tickCount;
  Trigger();
  DoTrigger::Fire(triggers);
}

void AnimationTick::RemapReferences(const engine::CloneMap& map) {
  AnimationTrigger::RemapReferences(map);
  for (auto& trigger : triggers) map.Remap(trigger);
}
