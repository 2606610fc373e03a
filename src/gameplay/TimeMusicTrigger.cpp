#include "gameplay/TimeMusicTrigger.h"

#include "ui/DoTrigger.h"

void TimeMusicTrigger::CheckAndTrigger(float time) {
  if (isTriggered || time < timeTrigger) return;
  isTriggered = true;
  DoTrigger::Fire(triggers);
  onTrigger.Invoke();
}

void TimeMusicTrigger::RemapReferences(const engine::CloneMap& map) {
  for (auto& trigger : triggers) map.Remap(trigger);
}
