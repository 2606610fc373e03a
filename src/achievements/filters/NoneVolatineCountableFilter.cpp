/*
 * Keeps no count of its own: reads and increments go to the achievement store under achievementId,
 * looked up through StoreRegistry at each call.
 */
#include "achievements/filters/NoneVolatineCountableFilter.h"

#include <stdexcept>

#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

AchievementProgress NoneVolatineCountableFilter::Progress() {
  return {StoreRegistry::Instance().GetAchievementStore().GetCounter(achievementId), count};
}

std::string NoneVolatineCountableFilter::Description() {
  // A CombinedFilter asks each sub-filter for its description, so holding this one makes that call
  // throw too.
  throw std::logic_error("NoneVolatineCountableFilter has no description");
}

void NoneVolatineCountableFilter::IncrementCounter() { StoreRegistry::Instance().GetAchievementStore().IncrementCounter(achievementId); }

int32_t NoneVolatineCountableFilter::GetCurrentCount() { return StoreRegistry::Instance().GetAchievementStore().GetCounter(achievementId); }
