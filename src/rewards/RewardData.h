#pragma once
// RewardData: one authored reward (achievements and login-bonus days carry
// them). `description` is the one line the player reads for it.
#include <cstdint>
#include <string>

#include "rewards/IReward.h"

class RewardData : public IReward {
 public:
  const std::string& Id() const override { return id; }
  ::RewardType RewardType() const override { return rewardType; }
  int32_t Num() const override { return num; }
  const std::string& Title() const override { return title; }
  const std::string& Description() const override { return description; }
  const std::string& SpecialRewardId() const override { return specialRewardId; }

  std::string id;
  ::RewardType rewardType = ::RewardType::UNLOCK_SONG_FREE_PLAY;
  int32_t num = 0;
  std::string title;
  std::string description;
  std::string specialRewardId;
};
