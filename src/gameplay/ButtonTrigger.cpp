/*
 * Polls one key each frame and fires the whole trigger list through DoTrigger.
 */
#include "gameplay/ButtonTrigger.h"

#include "ui/DoTrigger.h"

void ButtonTrigger::Update() {
  if (engine::Input::GetKeyDown(key)) DoTrigger::Fire(triggers);
}

void ButtonTrigger::RemapReferences(const engine::CloneMap& map) {
  for (auto& trigger : triggers) map.Remap(trigger);
}
