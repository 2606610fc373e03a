#pragma once
// BaseMultipleFilter: joins its targets' answers under `ConditionMode`
// (all of them, or any one), asking them in order and stopping as soon as
// the answer is known, so a counting target after that point does not
// count the event. The targets are shared filters; the owning achievement's
// id is not passed on to them.
#include <memory>
#include <string>
#include <vector>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/FilterConditionMode.h"
#include "achievements/filters/IKeywordFilter.h"
#include "engine/render/Sprite.h"

class BaseMultipleFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  // False without an achievement id (silently), without targets, and for a
  // mode number other than AND and OR.
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  bool IsAvatarAchievementFilter() override;
  std::string ReplaceKeywords(const std::string& text) override;
  // The image of the first avatar target when it is an icon filter.
  std::shared_ptr<engine::Sprite> Icon();
  const std::vector<FilterPtr>& GetTargets() const { return targets; }

  FilterConditionMode ConditionMode = FilterConditionMode::AND;
  std::vector<FilterPtr> targets;

 protected:
  // The join itself, without the id check.
  bool MatchTargets(const std::shared_ptr<IGameEvent>& gameEvent);
};
