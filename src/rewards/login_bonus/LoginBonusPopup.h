#pragma once
// LoginBonusPopup: one login-bonus calendar as a row of day cells, the
// login day reached ("Login Day: " + n) and a claim button shown while a
// day is claimable. The cells are copies of `itemPrefab` under `container`,
// rebuilt only when another calendar id is shown; showing the same one
// again keeps its cells and its login-day text.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "rewards/login_bonus/LoginBonusItem.h"
#include "rewards/login_bonus/LoginBonusMaster.h"

class LoginBonusPopup : public engine::Component {
  ENGINE_COMPONENT(LoginBonusPopup)

 public:
  engine::Ref<engine::Transform> container;
  engine::Ref<LoginBonusItem> itemPrefab;
  engine::Ref<engine::Text> loginDayTxt;
  engine::Ref<engine::GameObject> btnClaim;
  std::optional<std::string> currentLoginBonusId;
  std::shared_ptr<LoginBonusMaster> loginBonusMaster;

  void Show(std::shared_ptr<LoginBonusMaster> master);
  // Claims the first claimable day of the cells, at most one per press.
  void Claim();
  void Hide();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(container);
    map.Remap(itemPrefab);
    map.Remap(loginDayTxt);
    map.Remap(btnClaim);
  }

 private:
  void UpdateClaimButton();
};
