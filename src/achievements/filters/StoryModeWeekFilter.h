#pragma once
// StoryModeWeekFilter: the story-mode clear of one week (`weekFilter`). Its
// texts are its week filter's. The five unlock presets mark the weeks that
// unlock the other modes; every read builds new filters. Its clearing rule
// comes with the week filters' item; until then it matches nothing.
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "achievements/filters/WeekFilter.h"

class StoryModeWeekFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  static std::shared_ptr<StoryModeWeekFilter> Create(int32_t week);
  static std::shared_ptr<StoryModeWeekFilter> UnlockTwoJiverFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockSkipstoneModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();

  bool Match(const std::shared_ptr<IGameEvent>&) override { return false; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Its text comes with its rule.
  std::string Description() override { return {}; }
  std::string ReplaceKeywords(const std::string& text) override;

  std::shared_ptr<WeekFilter> weekFilter;
};
