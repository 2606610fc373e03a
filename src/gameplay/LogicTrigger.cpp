/*
 * Passes each lifecycle call and Trigger() on to its own event.
 */
#include "gameplay/LogicTrigger.h"

void LogicTrigger::Trigger() { OnTrigger.Invoke(); }

void LogicTrigger::OnEnable() { OnEnableEvent.Invoke(); }
void LogicTrigger::Start() { OnStart.Invoke(); }
void LogicTrigger::OnDisable() { OnDisableEvent.Invoke(); }
void LogicTrigger::OnDestroy() { OnDestroyEvent.Invoke(); }

void LogicTrigger::RemapReferences(const engine::CloneMap& map) {
  // An event left out of this list would not have its references remapped to the clone's objects.
  for (engine::EventAction<>* event : {&OnTrigger, &OnStart, &OnEnableEvent, &OnDisableEvent, &OnDestroyEvent})
    event->RemapReferences(map);
}
