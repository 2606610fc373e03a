#pragma once
// HideOnDisable: whenever this component is disabled (also when its object
// or a parent is deactivated) it deactivates its own object, so the object
// stays hidden when its parent is shown again, until something activates it
// explicitly. The engine accepts that SetActive(false) from inside a
// parent's deactivation: the object is already out of the active hierarchy,
// so only its own flag changes.
#include "engine/core/Component.h"

class HideOnDisable : public engine::Component {
  ENGINE_COMPONENT(HideOnDisable)

 public:
  void OnDisable() override;
};
