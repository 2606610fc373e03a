#pragma once
// LoginBonusCollection: every login-bonus calendar, a data asset at
// kResourcePath; the list order decides which calendar counts when several
// are current. The file:
//
//   {"listLoginBonusMasters": [{"id": "default", "startTime": "", "endTime": "",
//     "days": [{"day": 1, "dayText": "", "iconReward": "cosmetics/icons/neon",
//               "rewards": [<RewardData records>]}, ...]}]}
//
// A calendar without an id, a day that is not an object or a reward that
// does not read is left out with a warning; a missing or malformed file
// loads as none.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "rewards/login_bonus/LoginBonusMaster.h"

class LoginBonusCollection {
 public:
  static constexpr const char* kResourcePath = "login_bonus/LoginBonusCollection";

  std::vector<std::shared_ptr<LoginBonusMaster>> listLoginBonusMasters;

  // Every calendar current now (GameClock::Now, read once), in list order.
  std::vector<std::shared_ptr<LoginBonusMaster>> GetCurrentLoginBonusMaster() const;
};

namespace engine {
template <>
struct ResourceLoader<LoginBonusCollection> {
  static std::shared_ptr<LoginBonusCollection> Load(const std::string& path);
};
}  // namespace engine
