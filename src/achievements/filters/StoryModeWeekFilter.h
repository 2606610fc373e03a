#pragma once
// StoryModeWeekFilter: the story-mode clear of one week (`weekFilter`),
// met by the game that clears the week once every current song of the
// week was finished in story mode within `missFilter`'s limit (the
// tutorial, which no general achievement accepts, is left out; a week of
// the tutorial alone never completes). The finished
// songs are kept per week in the achievement store, so the condition spans
// games and runs. Its texts and picture are its week filter's. The five
// unlock presets mark the weeks that unlock the other modes; every read
// builds new filters.
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IIconFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "achievements/filters/MissFilter.h"
#include "achievements/filters/WeekFilter.h"

class StoryModeWeekFilter : public BaseAchievementFilter, public IKeywordFilter, public IIconFilter {
 public:
  static std::shared_ptr<StoryModeWeekFilter> Create(int32_t week);
  static std::shared_ptr<StoryModeWeekFilter> UnlockTwoJiverFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockShottingModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockSkipstoneModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockChallengeModeFilter();
  static std::shared_ptr<StoryModeWeekFilter> UnlockNoteUpModeFilter();

  const std::shared_ptr<::WeekFilter>& WeekFilter() const { return weekFilter; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }

  // Saves or drops the record's song in the store; see the class comment.
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  std::string Description() override;
  bool IsAvatarAchievementFilter() override { return true; }
  std::string ReplaceKeywords(const std::string& text) override;
  std::shared_ptr<engine::Sprite> Icon() override;

  std::shared_ptr<::WeekFilter> weekFilter;
  std::shared_ptr<MissFilter> missFilter;
};
