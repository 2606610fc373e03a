#pragma once
// RewardData: one authored reward (achievements and login-bonus days carry
// them). `description` is the one line the player reads for it.
//
// The constructor from (id, type, num) leaves `specialRewardId` unset, which
// is not the empty text: such a reward names no item and takes the fallback
// choice of RewardSystem, never the random one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "rewards/core/IReward.h"

class RewardData : public IReward {
 public:
  RewardData() = default;
  RewardData(std::string rewardId, ::RewardType type, int32_t count)
      : id(std::move(rewardId)), rewardType(type), num(count), title(), description() {}

  const std::string& Id() const override { return id; }
  ::RewardType RewardType() const override { return rewardType; }
  int32_t Num() const override { return num; }
  const std::string& Title() const override { return title; }
  const std::string& Description() const override { return description; }
  const std::optional<std::string>& SpecialRewardId() const override { return specialRewardId; }

  // One reward record of a data file, with the field names above;
  // "rewardType" is a RewardType name or its number, and an absent
  // "specialRewardId" stays unset. None, with `error` set, for a record that
  // is not an object or whose type is unknown.
  static std::shared_ptr<RewardData> Read(const nlohmann::json& entry, std::string* error);
  // The record Read takes back: "rewardType" by number, "specialRewardId"
  // only when set.
  static nlohmann::json Write(const IReward& reward);

  std::string id;
  ::RewardType rewardType = ::RewardType::UNLOCK_SONG_FREE_PLAY;
  int32_t num = 0;
  std::string title;
  std::string description;
  std::optional<std::string> specialRewardId;
};
