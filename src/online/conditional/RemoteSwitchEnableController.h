#pragma once
// RemoteSwitchEnableController: what the two switch-driven conditional
// controllers share. At its first frame it takes DEFAULT from the tunable
// `defaultVariableName` names (once; an unknown name keeps the scene's
// value), sets its object's active state, and, when a RemoteConfig exists,
// re-evaluates at each of its load announcements until it is destroyed.
// A hidden object stays registered, so a later load can show it again.
//
// Shown = Accepts(the switch's remote integer, DEFAULT when it has none)
// and then every condition of othersObjectEnableCondition, asked in order
// until one fails.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "online/RemoteFeature.h"
#include "online/conditional/ObjectEnableConditions.h"


class RemoteSwitchEnableController : public engine::Component {
 public:
  RemoteSwitchEnableController() = default;
  // A copy is a new scene object's controller: it has no registration yet.
  RemoteSwitchEnableController(const RemoteSwitchEnableController& other);

  int32_t DEFAULT = 1;
  RemoteFeature name = RemoteFeature::DEFAULT;
  std::string defaultVariableName;
  ObjectEnableConditionList othersObjectEnableCondition;

  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  virtual bool Accepts(int32_t value) const = 0;

 private:
  bool IsObjectEnabled();
  void UpdateActiveState();

  engine::Subscription loadHandler_;
  bool warnedEmptyCondition_ = false;
};
