#pragma once
// IAchievementStore: achievement counters, collected flags, per story week
// the songs finished without breaking a miss condition, and the reward
// grants still owed for collected achievements (kept as their owner encodes
// them, one entry per achievement id).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/IPreferenceStore.h"

class IAchievementStore : public virtual IPreferenceStore {
 public:
  virtual std::vector<std::string> GetNoMissedSongsInWeek(std::string_view achievementId, int32_t week) const = 0;
  virtual std::vector<std::string> SaveNoMissedStoryModeSong(std::string_view achievementId, int32_t week,
                                                             std::string_view songId) = 0;
  virtual void RemoveMissedStoryModeSong(std::string_view achievementId, int32_t week, std::string_view songId) = 0;
  virtual int32_t GetCounter(std::string_view achievementId) const = 0;
  virtual void IncrementCounter(std::string_view achievementId) = 0;
  virtual void SetCollected(std::string_view achievementId) = 0;
  virtual bool IsCollected(std::string_view achievementId) const = 0;
  virtual void SetOwedRewards(std::string_view achievementId, std::string_view rewards) = 0;
  virtual std::optional<std::string> GetOwedRewards(std::string_view achievementId) const = 0;
  // The ids with an owed entry, in key order.
  virtual std::vector<std::string> OwedRewardIds() const = 0;
  virtual void RemoveOwedRewards(std::string_view achievementId) = 0;
};
