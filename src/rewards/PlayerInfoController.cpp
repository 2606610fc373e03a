/*
 * Keeps a static list of the enabled coin displays and rewrites their texts on request. OnEnable
 * adds a display and OnDisable takes it out, so the list holds one entry per enabled display. The
 * balance is read from PlayerDataPrefs at each write and never cached here.
 */
#include "rewards/PlayerInfoController.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "save/PlayerDataPrefs.h"

std::vector<engine::Ref<PlayerInfoController>> PlayerInfoController::displays_;

namespace {

// Runs once during static initialisation. The bool exists only to give the registration a place to
// run; the list is static and would otherwise carry its entries from one world into the next.
const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { PlayerInfoController::ResetDisplays(); });
  return true;
}();

}  // namespace

void PlayerInfoController::OnEnable() {
  displays_.emplace_back(this);
  // The balance may have changed while the display was disabled and off the list, so it is read
  // afresh.
  ShowCoin();
}

void PlayerInfoController::OnDisable() {
  std::erase_if(displays_, [this](const engine::Ref<PlayerInfoController>& display) {
    return !display || display.get() == this;
  });
}

void PlayerInfoController::ShowCoin() {
  if (engine::Text* text = txtCoin.get()) text->text = std::to_string(PlayerDataPrefs::GetCoin());
}

void PlayerInfoController::UpdatePlayerCoin() {
  // Displays whose object is gone read empty and are dropped on the way.
  std::erase_if(displays_, [](const engine::Ref<PlayerInfoController>& display) { return !display; });
  for (auto& display : displays_) display->ShowCoin();
}

void PlayerInfoController::RemapReferences(const engine::CloneMap& map) { map.Remap(txtCoin); }

void PlayerInfoController::ResetDisplays() { displays_.clear(); }
