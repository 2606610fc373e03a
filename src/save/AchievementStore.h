#pragma once
// AchievementStore: achievement state in the preference store, nothing in
// memory.
//   "AchievementCounterKey_" + id        int counter (absent 0)
//   "AchievementStorage_Collected_" + id int, collected only when exactly 1
//   "NoMissedSongsInWeekKey_" + week     song ids joined with ","
//   "AchievementOwedRewards_" + id       text, the rewards still owed
// The week list belongs to the week alone: every achievement id reads and
// writes the same list. Reading drops empty pieces (",s1,,s2," is s1, s2);
// a written list holds each id once, in first-added order. An empty song id
// changes nothing. Ids are used as they are (an id holding "," reads back as
// two entries).
//
// SetCollected stores 1 and then calls onCollected with the id on every
// call, also for an achievement already collected. The analytics hub fills
// that hook for the whole process (online/AnalyticsHub.cpp), so the id is
// reported to analytics; a program without the hub stores only. The counter
// wraps at the 32-bit limit rather than being refused by the store.
#include "save/IAchievementStore.h"
#include "save/PreferenceStoreBase.h"

class AchievementStore : public PreferenceStoreBase, public IAchievementStore {
 public:
  static constexpr std::string_view kCounterPrefix = "AchievementCounterKey_";
  static constexpr std::string_view kCollectedPrefix = "AchievementStorage_Collected_";
  static constexpr std::string_view kWeekListPrefix = "NoMissedSongsInWeekKey";
  static constexpr std::string_view kOwedRewardsPrefix = "AchievementOwedRewards_";

  // Told each id SetCollected has just stored. A plain function, so it is
  // set before any store exists and no world's reset touches it.
  using CollectedHook = void (*)(std::string_view achievementId);
  static inline CollectedHook onCollected = nullptr;

  AchievementStore() = default;

  std::vector<std::string> GetNoMissedSongsInWeek(std::string_view achievementId, int32_t week) const override;
  std::vector<std::string> SaveNoMissedStoryModeSong(std::string_view achievementId, int32_t week,
                                                     std::string_view songId) override;
  void RemoveMissedStoryModeSong(std::string_view achievementId, int32_t week, std::string_view songId) override;
  int32_t GetCounter(std::string_view achievementId) const override;
  void IncrementCounter(std::string_view achievementId) override;
  void SetCollected(std::string_view achievementId) override;
  bool IsCollected(std::string_view achievementId) const override;
  void SetOwedRewards(std::string_view achievementId, std::string_view rewards) override;
  std::optional<std::string> GetOwedRewards(std::string_view achievementId) const override;
  std::vector<std::string> OwedRewardIds() const override;
  void RemoveOwedRewards(std::string_view achievementId) override;

 private:
  static std::string WeekKey(int32_t week);
  void StoreWeekList(int32_t week, const std::vector<std::string>& songIds);
};
