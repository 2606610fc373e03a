#pragma once
// IReward: a reward as everything that passes rewards around reads it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rewards/RewardType.h"

class IReward {
 public:
  virtual ~IReward() = default;
  virtual const std::string& Id() const = 0;
  virtual ::RewardType RewardType() const = 0;
  virtual int32_t Num() const = 0;
  virtual const std::string& Title() const = 0;
  virtual const std::string& Description() const = 0;
  virtual const std::string& SpecialRewardId() const = 0;
};

using RewardList = std::vector<std::shared_ptr<const IReward>>;
