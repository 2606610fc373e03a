#pragma once
// IReward: a reward as everything that passes rewards around reads it.
// SpecialRewardId is unset for a reward made in code without one, and the
// empty text for an authored random grant; RewardSystem tells the two apart.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/core/RewardType.h"

class IReward {
 public:
  virtual ~IReward() = default;
  virtual const std::string& Id() const = 0;
  virtual ::RewardType RewardType() const = 0;
  virtual int32_t Num() const = 0;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Description() const = 0;
  virtual const std::optional<std::string>& SpecialRewardId() const = 0;
};

using RewardList = std::vector<std::shared_ptr<const IReward>>;
