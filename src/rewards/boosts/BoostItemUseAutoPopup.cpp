/*
 * Accept and decline both end in Answer, which hides the popup before it releases the held scene.
 */
#include "rewards/boosts/BoostItemUseAutoPopup.h"

#include "engine/core/GameObject.h"
#include "hud/GameResultSceneController.h"

void BoostItemUseAutoPopup::OnClickAccept() { Answer(); }

void BoostItemUseAutoPopup::OnClickDecline() { Answer(); }

void BoostItemUseAutoPopup::Answer() {
  // The hidden popup is itself the record of an answer, so a second one stops here and
  // AllowActiveScene is not called again.
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->AllowActiveScene();
}
