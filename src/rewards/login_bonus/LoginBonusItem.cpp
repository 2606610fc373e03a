/*
 * Draws one day cell and carries out its claim. Init copies the day and colours the cell from the
 * stored progress; HasRewardToClaim reads that progress afresh, and ClaimReward uses it as its
 * guard before paying out. The popup learns of a finished claim through the onClaimed callback.
 */
#include "rewards/login_bonus/LoginBonusItem.h"

#include "engine/log/Log.h"
#include "rewards/core/RewardSystem.h"
#include "save/PlayerDataPrefs.h"

void LoginBonusItem::Init(const std::string& calendarId, const LoginBonusDayMaster& day,
                          std::function<void()> claimed) {
  loginBonusId = calendarId;
  loginBonusDayMaster = day;
  onClaimed = std::move(claimed);
  if (engine::Text* caption = txtDay.get())
    caption->text = day.dayText.empty() ? "Day " + std::to_string(day.day) : day.dayText;
  if (engine::Image* picture = iconReward.get(); picture && day.iconReward) picture->sprite = day.iconReward;
  const bool claimedFlag = PlayerDataPrefs::IsLoginBonusClaimed(loginBonusId, day.day);
  if (engine::GameObject* mark = iconRewardClaimed.get()) mark->SetActive(claimedFlag);
  engine::Image* tint = iconDay.get();
  if (!tint) return;
  // The claimed flag wins over the login day. For an unclaimed day 3, login day 3 gives the
  // claimable tint and login day 2 the to-come tint.
  if (claimedFlag) tint->color = kClaimedTint;
  else tint->color = PlayerDataPrefs::GetLoginDay(loginBonusId) >= day.day ? kClaimableTint : kToComeTint;
}

bool LoginBonusItem::HasRewardToClaim() const {
  return !PlayerDataPrefs::IsLoginBonusClaimed(loginBonusId, loginBonusDayMaster.day) &&
         PlayerDataPrefs::GetLoginDay(loginBonusId) >= loginBonusDayMaster.day;
}

void LoginBonusItem::ClaimReward() {
  if (!HasRewardToClaim()) return;
  const int32_t day = loginBonusDayMaster.day;
  RewardSystem* system = RewardSystem::ins.get();
  if (!system) {
    engine::Log::Error("Login bonus: no reward system on this screen; day " + std::to_string(day) + " of " +
                       loginBonusId + " stays claimable");
    return;
  }
  // With the flag already stored, a nested ClaimReward during the hand-over would stop at
  // HasRewardToClaim instead of granting the day twice.
  PlayerDataPrefs::SetLoginBonusClaimed(loginBonusId, day, 1);
  engine::Log::Info("Login bonus: claimed day " + std::to_string(day) + " of " + loginBonusId);
  system->HandleReceivedRewards(RewardList(loginBonusDayMaster.rewards.begin(), loginBonusDayMaster.rewards.end()));
  ShowClaimed();
  // Comes last, so the listener already sees the stored flag and the claimed look. The early
  // returns above skip it.
  if (onClaimed) onClaimed();
}

void LoginBonusItem::ShowClaimed() {
  if (engine::Image* tint = iconDay.get()) tint->color = kClaimedTint;
  if (engine::GameObject* mark = iconRewardClaimed.get()) mark->SetActive(true);
}
