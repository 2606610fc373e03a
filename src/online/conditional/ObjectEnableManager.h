#pragma once
// ObjectEnableManager: shows its object at its first frame when every
// condition of objectEnables holds (an empty list holds), asked in order
// until one fails. It evaluates that once and never again.
#include "online/conditional/ObjectEnableConditions.h"

class ObjectEnableManager : public engine::Component {
  ENGINE_COMPONENT(ObjectEnableManager)

 public:
  ObjectEnableConditionList objectEnables;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  bool warnedEmptyCondition_ = false;
};
