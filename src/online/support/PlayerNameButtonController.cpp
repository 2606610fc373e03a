/*
 * Reads the stored name once, then relies on the popup's event instead of reading the store again.
 */
#include "online/support/PlayerNameButtonController.h"

#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

void PlayerNameButtonController::Start() {
  if (playerName) playerName->text = StoreRegistry::Instance().GetProfileStore().GetPlayerName();
  PlayerNamePopup* popup = playerNamePopup.get();
  if (!popup) return;
  // The listener holds the label itself, not this controller, and skips the update once the label
  // has gone.
  engine::Ref<engine::Text> label = playerName;
  nameChanged_ = popup->ChangePlayerNameEvent.Add([label](const std::string& name) {
    if (engine::Text* text = label.get()) text->text = name;
  });
}

void PlayerNameButtonController::OnPlayerNameEdittingButtonClicked() {
  if (PlayerNamePopup* popup = playerNamePopup.get()) popup->Show();
}
