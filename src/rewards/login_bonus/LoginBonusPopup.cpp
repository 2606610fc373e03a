/*
 * Shows a calendar as day cells and passes the claim button's press to one of them. Show rebuilds
 * the cells when the calendar id changes, then opens the popup and refreshes the button. Claim
 * walks the cells in child order, and a successful claim calls back into UpdateClaimButton.
 */
#include "rewards/login_bonus/LoginBonusPopup.h"

#include "engine/core/Objects.h"
#include "save/PlayerDataPrefs.h"

void LoginBonusPopup::Show(std::shared_ptr<LoginBonusMaster> master) {
  loginBonusMaster = std::move(master);
  if (!loginBonusMaster) return;
  engine::Transform* parent = container.get();
  // The id is an empty optional before the first build, so it differs from any calendar id and the
  // cells get made.
  if (parent && currentLoginBonusId != loginBonusMaster->id) {
    while (parent->childCount() > 0) engine::DestroyImmediate(parent->GetChild(0)->gameObject());
    if (const LoginBonusItem* prefab = itemPrefab.get()) {
      engine::Ref<LoginBonusPopup> self(this);
      for (const LoginBonusDayMaster& day : loginBonusMaster->days) {
        LoginBonusItem* item = engine::Instantiate(*prefab, parent);
        // The template is kept inactive, so its copy has to be switched on.
        item->gameObject()->SetActive(true);
        item->Init(loginBonusMaster->id, day, [self] {
          if (LoginBonusPopup* popup = self.get()) popup->UpdateClaimButton();
        });
      }
    }
    if (engine::Text* text = loginDayTxt.get())
      text->text = "Login Day: " + std::to_string(PlayerDataPrefs::GetLoginDay(loginBonusMaster->id));
    currentLoginBonusId = loginBonusMaster->id;
  }
  gameObject()->SetActive(true);
  UpdateClaimButton();
}

void LoginBonusPopup::Claim() {
  if (engine::Transform* parent = container.get())
    for (int i = 0; i < parent->childCount(); ++i) {
      LoginBonusItem* item = parent->GetChild(i)->gameObject()->GetComponent<LoginBonusItem>();
      if (item && item->HasRewardToClaim()) {
        item->ClaimReward();
        break;
      }
    }
  UpdateClaimButton();
}

void LoginBonusPopup::Hide() { gameObject()->SetActive(false); }

void LoginBonusPopup::UpdateClaimButton() {
  if (engine::GameObject* button = btnClaim.get())
    button->SetActive(loginBonusMaster && loginBonusMaster->HasRewardToClaim());
}
