#pragma once
// AnimationTrigger: a trigger action that sets one named trigger parameter on
// a list of animators. Animators without a parameter of exactly that name
// are passed over silently, so one action can address a mixed list of
// characters and props of which only some know the trigger.
//
// A name holding the lower-case "flash" anywhere (case-sensitive, so "Flash"
// does not count) sets nothing while the player has turned flashing lights
// off. An empty name is a configuration fault: nothing is set and the first
// firing logs one warning for this object.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/DoTrigger.h"

namespace engine {
class Animator;
}

class AnimationTrigger : public DoTrigger {
  ENGINE_COMPONENT(AnimationTrigger)

 public:
  std::vector<engine::Ref<engine::Animator>> animators;  // empty or destroyed entries are skipped
  std::string triggerName;

  void Trigger() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Whether flashing-light rules keep `name` from being set right now.
  static bool IsBlockedFlash(const std::string& name);

 private:
  bool warnedEmptyName = false;
};
