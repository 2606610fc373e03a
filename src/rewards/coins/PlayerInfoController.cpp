/*
 * Keeps the list of started coin views and has each of them reread the balance. The list holds
 * Refs, so a destroyed view is skipped.
 */
#include "rewards/coins/PlayerInfoController.h"

#include <algorithm>

#include "rewards/coins/PlayerInfo.h"

void PlayerInfoController::Register(PlayerInfo* info) {
  if (!info) return;
  // A view registered twice is kept once, so one refresh writes its text once.
  const bool listed = std::ranges::any_of(listPlayerInfos, [info](const auto& r) { return r.get() == info; });
  if (!listed) listPlayerInfos.emplace_back(info);
}

void PlayerInfoController::Unregister(PlayerInfo* info) {
  std::erase_if(listPlayerInfos, [info](const engine::Ref<PlayerInfo>& r) { return !r || r.get() == info; });
}

void PlayerInfoController::UpdatePlayerCoin() {
  // Walks a copy, so a view that registers or unregisters during the refresh cannot invalidate the
  // loop.
  for (const auto& view : std::vector<engine::Ref<PlayerInfo>>(listPlayerInfos))
    if (PlayerInfo* info = view.get()) info->UpdateCoinInfo();
}

void PlayerInfoController::Refresh() {
  if (PlayerInfoController* controller = Instance()) controller->UpdatePlayerCoin();
}
