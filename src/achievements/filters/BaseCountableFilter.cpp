#include "achievements/filters/BaseCountableFilter.h"

#include <stdexcept>

#include "achievements/filters/IIconFilter.h"
#include "util/GameExtensions.h"

bool BaseCountableFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  if (achievementId.empty()) throw std::runtime_error("Achievement id is not assigned!");
  if (targets.empty()) return false;
  for (const FilterPtr& target : targets)
    if (!target || !target->Match(gameEvent)) return false;
  IncrementCounter();
  return GameExtensions::Compare(compareModes, GetCurrentCount(), count);
}

bool BaseCountableFilter::IsAvatarAchievementFilter() {
  for (const FilterPtr& target : targets)
    if (target && target->IsAvatarAchievementFilter()) return true;
  return false;
}

std::string BaseCountableFilter::ReplaceKeywords(const std::string& text) {
  std::string result = text;
  for (const FilterPtr& target : targets)
    if (auto* keywords = dynamic_cast<IKeywordFilter*>(target.get())) result = keywords->ReplaceKeywords(result);
  return result;
}

std::shared_ptr<engine::Sprite> BaseCountableFilter::Icon() {
  for (const FilterPtr& target : targets) {
    if (!target || !target->IsAvatarAchievementFilter()) continue;
    if (auto* icon = dynamic_cast<IIconFilter*>(target.get())) return icon->Icon();
    return nullptr;
  }
  return nullptr;
}
