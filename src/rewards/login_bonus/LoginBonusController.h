#pragma once
// LoginBonusController: the login bonus of the screen that holds it. At
// start, while GameConstants::IS_LOGIN_BONUS_ENABLED is 1 or more, it takes
// the first current calendar, counts the login day (one more on the first
// start-up of a later date than "last-time-login", however many dates were
// skipped), and opens the popup by itself once per run of the app when a
// day is claimable. The button shows exactly when a calendar is current.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rewards/login_bonus/LoginBonusCollection.h"
#include "rewards/login_bonus/LoginBonusPopup.h"

class LoginBonusController : public engine::Component {
  ENGINE_COMPONENT(LoginBonusController)

 public:
  std::shared_ptr<LoginBonusCollection> loginBonusCollection;
  engine::Ref<LoginBonusPopup> loginBonusPopup;
  engine::Ref<engine::GameObject> btnLoginBonus;
  std::shared_ptr<LoginBonusMaster> currentLoginBonusMaster;

  void Start() override;
  void ShowLoginBonusPopup();
  void CalculateLoginBonusReward();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(loginBonusPopup);
    map.Remap(btnLoginBonus);
  }
};
