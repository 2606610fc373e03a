#pragma once
// BoostItem: a boost button. At its first start it hides itself when the
// boost is not offered in the current mode, writes the boost's factor into
// txtInfo ("x2", "x0.8", "x2" for Health, SpeedDown, SpeedUp) and shows
// gInUse while the boost's flag is on. A click runs the rewarded ad; a
// watched ad switches the flag on, shows the mark and logs
// "BoostItem:<type>:<song id>"; a failed or skipped one only hides the mark,
// also on a boost that is already on (the flag stays; the mark comes back
// when the button next starts).
//
// onAnswered runs after each of the ad's outcomes, for a holder that waits
// for the answer (the result scene's boost offers).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventAction.h"
#include "engine/ui/Text.h"
#include "rewards/boosts/BoostType.h"

class BoostItem : public engine::Component {
  ENGINE_COMPONENT(BoostItem)

 public:
  engine::Ref<engine::GameObject> gInUse;
  engine::Ref<engine::Text> txtInfo;
  BoostType boostType = BoostType::Health;
  engine::EventAction<> onAnswered;

  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  void OnBtnClick();
  void OnActive();

  // The flag of `type` in GameplayModifiers, or null outside the five.
  static bool* FlagOf(BoostType type);

 private:
  bool IsAvailable() const;
  void HideInUse();
  void ShowInUse(bool on);
};
