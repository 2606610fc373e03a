#pragma once
// LoginBonusDayMaster: one day of a login-bonus calendar: the login day from
// which it can be claimed (`day`, also part of its claimed-flag key), its
// caption (empty: "Day " + day), the rewards it grants in order, and its
// picture in the popup (may be none).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "rewards/core/RewardData.h"

struct LoginBonusDayMaster {
  int32_t day = 0;
  std::string dayText;
  std::vector<std::shared_ptr<RewardData>> rewards;
  std::shared_ptr<engine::Sprite> iconReward;
};
