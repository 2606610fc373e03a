#include "gameplay/AnimationTick.h"

#include "ui/DoTrigger.h"

void AnimationTick::Tick(int /*bpm*/) {
  ++tickCount;
  DoTrigger::Fire(triggers);
}

void AnimationTick::RemapReferences(const engine::CloneMap& map) {
  for (auto& trigger : triggers) map.Remap(trigger);
}
