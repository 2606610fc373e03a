#pragma once
// LoginBonusItem: one day cell of the login-bonus popup, copied from the
// popup's template once per day. It keeps no state of its own: its look
// follows the stored login day and claimed flag (claimed grey with its
// mark, reached yellow, to come pink), drawn by Init and changed only by
// its own claim.
//
// A claim needs the scene's RewardSystem: with one, the claim is recorded
// first and the day's rewards are handed over; without one nothing is
// recorded, the cell stays claimable and an error says so, so no reward is
// lost behind a claim that looks done.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/login_bonus/LoginBonusDayMaster.h"

class LoginBonusItem : public engine::Component {
  ENGINE_COMPONENT(LoginBonusItem)

 public:
  static constexpr engine::Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kClaimableTint{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr engine::Color kToComeTint{1, 18 / 255.0f, 219 / 255.0f, 1};

  engine::Ref<engine::GameObject> iconRewardClaimed;
  engine::Ref<engine::Text> txtDay;
  engine::Ref<engine::Image> iconReward;
  engine::Ref<engine::Image> iconDay;

  LoginBonusDayMaster loginBonusDayMaster;
  std::string loginBonusId;
  std::function<void()> onClaimed;

  void Init(const std::string& calendarId, const LoginBonusDayMaster& day, std::function<void()> claimed);
  bool HasRewardToClaim() const;
  void ClaimReward();

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(iconRewardClaimed);
    map.Remap(txtDay);
    map.Remap(iconReward);
    map.Remap(iconDay);
  }

 private:
  void ShowClaimed();
};
