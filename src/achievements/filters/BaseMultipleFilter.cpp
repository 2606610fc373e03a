/*
 * Answers an event through a list of target filters, and hands the avatar, icon and keyword
 * questions to the FilterTargets helpers. Match checks the id, then leaves the join to
 * MatchTargets, which a subclass can call directly to skip that check.
 */
#include "achievements/filters/BaseMultipleFilter.h"

#include "achievements/filters/FilterTargets.h"
#include "util/DebugLog.h"

bool BaseMultipleFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  if (achievementId.empty()) {
    DebugLog::Log("achievementId is required :: " + name);
    return false;
  }
  return MatchTargets(gameEvent);
}

bool BaseMultipleFilter::MatchTargets(const std::shared_ptr<IGameEvent>& gameEvent) {
  // Needed before the switch: with no targets the AND loop would run zero times and answer true.
  if (targets.empty()) return false;
  switch (ConditionMode) {
    case FilterConditionMode::AND:
      // An empty entry fails the whole AND, while the OR loop passes over it.
      for (const FilterPtr& target : targets)
        if (!target || !target->Match(gameEvent)) return false;
      return true;
    case FilterConditionMode::OR:
      for (const FilterPtr& target : targets)
        if (target && target->Match(gameEvent)) return true;
      return false;
  }
  return false;
}

bool BaseMultipleFilter::IsAvatarAchievementFilter() { return FilterTargets::AnyAvatar(targets); }

std::string BaseMultipleFilter::ReplaceKeywords(const std::string& text) {
  return FilterTargets::ReplaceKeywords(targets, text);
}

std::shared_ptr<engine::Sprite> BaseMultipleFilter::Icon() { return FilterTargets::FirstAvatarIcon(targets); }
