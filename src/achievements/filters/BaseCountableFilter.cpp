/*
 * Counts events accepted by every target, then compares the total; image and keyword questions go
 * to FilterTargets.
 */
#include "achievements/filters/BaseCountableFilter.h"

#include <stdexcept>

#include "achievements/filters/FilterTargets.h"
#include "util/GameExtensions.h"

bool BaseCountableFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  if (achievementId.empty()) throw std::runtime_error("Achievement id is not assigned!");
  // Without this check an empty list would pass the loop and count every event.
  if (targets.empty()) return false;
  // The first refusal or null target ends the call with nothing counted.
  for (const FilterPtr& target : targets)
    if (!target || !target->Match(gameEvent)) return false;
  IncrementCounter();
  return GameExtensions::Compare(compareModes, GetCurrentCount(), count);
}

bool BaseCountableFilter::IsAvatarAchievementFilter() { return FilterTargets::AnyAvatar(targets); }

std::string BaseCountableFilter::ReplaceKeywords(const std::string& text) {
  return FilterTargets::ReplaceKeywords(targets, text);
}

std::shared_ptr<engine::Sprite> BaseCountableFilter::Icon() { return FilterTargets::FirstAvatarIcon(targets); }
