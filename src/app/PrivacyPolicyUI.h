#pragma once
// PrivacyPolicyUI: the privacy-policy button, shown only while a policy link
// is configured. Before its first frame it makes its own object active when
// GameConstants::POLICYURL is not empty and inactive when it is, once per
// scene: a link that remote configuration brings later shows the button from
// the next scene on. OnClick, bound to the button it sits on, opens the link
// through the engine's link opener (http and https only).
#include "engine/core/Component.h"

class PrivacyPolicyUI : public engine::Component {
  ENGINE_COMPONENT(PrivacyPolicyUI)

 public:
  void Start() override;
  void OnClick();
};
