#pragma once
// BoostItemUseAutoPopup: the popup that offers one boost before a replay,
// shown by the result scene after a lost game. The replayed game scene is
// loaded and held; whichever answer the player gives, the popup lets it
// activate (GameResultSceneController::AllowActiveScene). Its accept button
// is a BoostItem of the popup's kind, whose rewarded ad switches the boost
// on; the popup answers after the ad's outcome (OnClickAccept), a decline
// answers at once.
#include "engine/core/Component.h"
#include "rewards/boosts/BoostType.h"

class BoostItemUseAutoPopup : public engine::Component {
  ENGINE_COMPONENT(BoostItemUseAutoPopup)

 public:
  BoostType boostType = BoostType::Health;

  void OnClickAccept();
  void OnClickDecline();

 private:
  // Hides the popup and lets the held scene go; once per showing.
  void Answer();
};
