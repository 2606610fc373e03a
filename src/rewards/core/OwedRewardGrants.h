#pragma once
// OwedRewardGrants: the rewards of collected achievements that no reward
// system has applied yet, kept in the achievement store (one entry per
// achievement id) so that a quit or a kill during the grant's delay loses
// nothing.
//
// An achievement's entry is written before its collected mark and removed
// once its rewards are applied. An entry whose achievement is not collected
// (the game ended between the two writes) is dropped, and the achievement
// can be earned again. An entry applied twice (the game ended between the
// grant and the removal) stores a named item's unlock again, which changes
// nothing; a random grant picks its items anew.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/core/RewardData.h"

class RewardSystem;

class OwedRewardGrants {
 public:
  OwedRewardGrants() = delete;

  // Records what the achievement owes; an empty list owes nothing.
  static void Owe(std::string_view achievementId, const std::vector<std::shared_ptr<RewardData>>& rewards);
  // Hands the rewards still owed for these achievements, in their order, to
  // the system as one list (an empty one when none is owed any more), then
  // removes their entries.
  static void Grant(RewardSystem& system, const std::vector<std::string>& achievementIds);
  // The first reward system of a world to start takes every entry still
  // owed, with its popup; nothing is handed over when none is.
  static void GrantAtFirstStart(RewardSystem& system);
};
