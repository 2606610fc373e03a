#pragma once
// TimeMusicTrigger: a scene trigger that fires once, the first time the
// music time given to CheckAndTrigger reaches `timeTrigger`: its DoTrigger
// list in order, then `onTrigger`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DoTrigger;

class TimeMusicTrigger : public engine::Component {
  ENGINE_COMPONENT(TimeMusicTrigger)

 public:
  float timeTrigger = 0;
  std::vector<engine::Ref<DoTrigger>> triggers;
  engine::Event<> onTrigger;
  bool isTriggered = false;

  void CheckAndTrigger(float time);

  void RemapReferences(const engine::CloneMap& map) override;
};
