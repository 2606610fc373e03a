/*
 * Answers an achievement's questions by walking its filters in list order, skipping empty slots.
 * Whether it is collected is not held here but in the achievement store, under the achievement's
 * id.
 */
#include "achievements/BaseAchievement.h"

#include <stdexcept>

#include "achievements/filters/BaseCountableFilter.h"
#include "achievements/filters/IIconFilter.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

std::shared_ptr<engine::Sprite> BaseAchievement::SecondaryIcon() {
  if (!UseAvatarAchievementFilter())
    throw std::runtime_error("Achievement " + id + " doesn't have any avatar achievement filter");
  // The first avatar filter decides: if it offers neither kind of icon the result is null, and
  // later filters are not tried.
  for (const FilterPtr& filter : filters) {
    if (!filter || !filter->IsAvatarAchievementFilter()) continue;
    if (auto* iconFilter = dynamic_cast<IIconFilter*>(filter.get())) return iconFilter->Icon();
    if (auto* countable = dynamic_cast<BaseCountableFilter*>(filter.get())) return countable->Icon();
    return nullptr;
  }
  return nullptr;
}

bool BaseAchievement::Collected() { return StoreRegistry::Instance().GetAchievementStore().IsCollected(id); }

bool BaseAchievement::UseAvatarAchievementFilter() {
  if (!usedSongOrWeekSprite) return false;
  for (const FilterPtr& filter : filters)
    if (filter && filter->IsAvatarAchievementFilter()) return true;
  return false;
}

// Sums over all filters: one at 2 of 5 and one at 1 of 1 give 3 of 6.
AchievementProgress BaseAchievement::Progress() {
  int32_t current = 0, target = 0;
  for (const FilterPtr& filter : filters) {
    if (!filter) continue;
    filter->SetAchievementId(id);
    const AchievementProgress progress = filter->Progress();
    current += progress.Current();
    target += progress.Target();
  }
  return {current, target};
}

std::vector<IKeywordFilter*> BaseAchievement::KeyworkFilters() {
  std::vector<IKeywordFilter*> result;
  for (const FilterPtr& filter : filters)
    if (auto* keywords = dynamic_cast<IKeywordFilter*>(filter.get())) result.push_back(keywords);
  return result;
}

std::string BaseAchievement::ReplaceKeywords(const std::string& text) {
  std::string result = text;
  // Each filter works on the text the previous one returned, so list order can matter.
  for (IKeywordFilter* filter : KeyworkFilters()) result = filter->ReplaceKeywords(result);
  return result;
}

bool BaseAchievement::PassesFilters(const IGameActivity& activity) {
  bool passed = true;
  for (const FilterPtr& filter : filters) {
    if (!filter) continue;
    filter->SetAchievementId(id);
    // Match stands left of the && so that it runs even when passed is already false; swapped,
    // later filters would miss the activity.
    passed = filter->Match(activity.ToGameEvent()) && passed;
  }
  // With no filters at all, passed is still true and the achievement is collected.
  if (!passed) return false;
  if (collecting_) (*collecting_)(*this);
  StoreRegistry::Instance().GetAchievementStore().SetCollected(id);
  return true;
}
