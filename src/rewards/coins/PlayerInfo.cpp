/*
 * Ties one coin label to the registry: Start signs the view in, OnDestroy signs it out, and in
 * between the registry calls UpdateCoinInfo.
 */
#include "rewards/coins/PlayerInfo.h"

#include <string>

#include "app/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "rewards/coins/PlayerInfoController.h"
#include "save/PlayerDataPrefs.h"

void PlayerInfo::Start() {
  // Registration does not depend on the switch below, so a view that hides itself is on the list
  // too. Signing out waits for OnDestroy, not for the hiding.
  if (PlayerInfoController* controller = PlayerInfoController::Instance()) controller->Register(this);
  gameObject()->SetActive(GameConstants::IS_COIN_SYSTEM_ENABLED > 0);
  UpdateCoinInfo();
}

void PlayerInfo::OnDestroy() {
  // During teardown the registry may be gone already; nothing to remove then.
  if (PlayerInfoController* controller = PlayerInfoController::InstanceUnlessQuitting()) controller->Unregister(this);
}

void PlayerInfo::UpdateCoinInfo() {
  if (engine::Text* text = coinText.get()) text->text = std::to_string(PlayerDataPrefs::GetCoin());
}
