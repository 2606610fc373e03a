#pragma once
// PlayerNameButtonController: a label with the player's name and an edit
// button that opens `playerNamePopup`. The label shows the stored name at
// start and follows every name the popup saves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "online/support/PlayerNamePopup.h"

class PlayerNameButtonController : public engine::Component {
  ENGINE_COMPONENT(PlayerNameButtonController)

 public:
  engine::Ref<PlayerNamePopup> playerNamePopup;
  engine::Ref<engine::Text> playerName;

  void Start() override;
  void OnPlayerNameEdittingButtonClicked();
  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(playerNamePopup);
    map.Remap(playerName);
  }

 private:
  // The label follows the popup's names while this controller lives.
  engine::Subscription nameChanged_;
};
