#pragma once
// IAchievementStore: achievement counters, collected flags and, per story
// week, the songs finished without breaking a miss condition.
#include <cstdint>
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
};
