/*
 * Walks a target list on behalf of the filter that owns it, passing over empty entries.
 */
#include "achievements/filters/FilterTargets.h"

#include "achievements/filters/IIconFilter.h"
#include "achievements/filters/IKeywordFilter.h"

namespace FilterTargets {

bool AnyAvatar(const std::vector<FilterPtr>& targets) {
  for (const FilterPtr& target : targets)
    if (target && target->IsAvatarAchievementFilter()) return true;
  return false;
}

std::shared_ptr<engine::Sprite> FirstAvatarIcon(const std::vector<FilterPtr>& targets) {
  for (const FilterPtr& target : targets) {
    if (!target || !target->IsAvatarAchievementFilter()) continue;
    if (auto* icon = dynamic_cast<IIconFilter*>(target.get())) return icon->Icon();
    // The search ends at the first avatar target even when it offers no picture; a later icon
    // filter is not asked.
    return nullptr;
  }
  return nullptr;
}

std::string ReplaceKeywords(const std::vector<FilterPtr>& targets, const std::string& text) {
  std::string result = text;
  // Casting an empty pointer gives null, so empty entries need no check of their own.
  for (const FilterPtr& target : targets)
    if (auto* keywords = dynamic_cast<IKeywordFilter*>(target.get())) result = keywords->ReplaceKeywords(result);
  return result;
}

}  // namespace FilterTargets
