/*
 * Runs the daily step of the login bonus when its screen starts. Start picks the calendar,
 * CalculateLoginBonusReward moves the stored login day, and only then is the calendar asked
 * whether a day can be claimed. The button reaches the same popup later through
 * ShowLoginBonusPopup, without counting again.
 */
#include "rewards/login_bonus/LoginBonusController.h"

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "save/PlayerDataPrefs.h"
#include "util/GameClock.h"
#include "util/Locale.h"

void LoginBonusController::Start() {
  bool found = false;
  if (GameConstants::IS_LOGIN_BONUS_ENABLED >= 1 && loginBonusCollection) {
    const auto current = loginBonusCollection->GetCurrentLoginBonusMaster();
    if (!current.empty()) {
      currentLoginBonusMaster = current.front();
      // Must precede HasRewardToClaim, which compares day numbers with the login day stored here.
      // With 2 stored and a new date, the day becomes 3 and day 3 can open the popup.
      CalculateLoginBonusReward();
      if (!PlayerDataPrefs::loginBonusShown && currentLoginBonusMaster->HasRewardToClaim()) {
        ShowLoginBonusPopup();
        PlayerDataPrefs::loginBonusShown = true;
      }
      found = true;
    }
  }
  if (engine::GameObject* button = btnLoginBonus.get()) button->SetActive(found);
}

void LoginBonusController::ShowLoginBonusPopup() {
  if (!currentLoginBonusMaster) return;
  if (LoginBonusPopup* popup = loginBonusPopup.get()) popup->Show(currentLoginBonusMaster);
}

void LoginBonusController::CalculateLoginBonusReward() {
  if (!currentLoginBonusMaster) return;
  const engine::DateTime last = PlayerDataPrefs::GetLastLoginTime();
  const engine::DateTime today = GameClock::Now().Date();
  // Whole days, truncated toward zero: a clock moved back gives a negative count.
  const int64_t elapsedDays = (today.ToUnixSeconds() - last.ToUnixSeconds()) / 86400;
  const std::string& id = currentLoginBonusMaster->id;
  const int32_t reached = PlayerDataPrefs::GetLoginDay(id);
  // Four days away still add one: 345600 / 86400 = 4, and 4 > 0 gives reached + 1. A second call
  // on the same date finds 0 and keeps the count.
  const int32_t loginDay = elapsedDays > 0 ? reached + 1 : reached;
  PlayerDataPrefs::SetLoginDay(id, loginDay);
  PlayerDataPrefs::SetLastLoginTime(Locale::FormatShortDate(today));
  engine::Log::Info("Login bonus: calendar " + id + " login day " + std::to_string(loginDay));
}
