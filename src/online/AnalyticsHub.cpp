#include "online/AnalyticsHub.h"

#include "save/AchievementStore.h"

namespace {

// Every collected achievement is reported, from the program's start.
const bool kAchievementReportFilled = [] {
  AchievementStore::onCollected = [](std::string_view achievementId) {
    AnalyticsHub::Instance().GameProgress().OnCollectedAchievement(achievementId);
  };
  return true;
}();

}  // namespace

AnalyticsHub& AnalyticsHub::Instance() {
  static AnalyticsHub hub;
  return hub;
}
