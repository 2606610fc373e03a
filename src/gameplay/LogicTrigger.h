#pragma once
// LogicTrigger: a trigger action that raises content-bound scene events:
// `OnTrigger` on every Trigger(), and one event at each moment of its own
// life, in the engine's order (enabled, first frame; disabled, destroyed).
// Events without listeners do nothing.
#include "engine/ui/EventAction.h"
#include "ui/DoTrigger.h"

class LogicTrigger : public DoTrigger {
  ENGINE_COMPONENT(LogicTrigger)

 public:
  engine::EventAction<> OnTrigger;
  engine::EventAction<> OnStart;
  engine::EventAction<> OnEnableEvent;
  engine::EventAction<> OnDisableEvent;
  engine::EventAction<> OnDestroyEvent;

  void Trigger() override;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;
};
