#pragma once
// WeekFilter: names one story week, by number or by week id, and is met by
// a finished game of that week in any mode. It gives its achievement the
// week's texts and the picture of the week's first opponent. The five
// presets take their week from remote values, capped at the highest week
// of the catalogue, worked out afresh on every read.
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IIconFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "catalogue/Song.h"

class WeekFilter : public BaseAchievementFilter, public IKeywordFilter, public IIconFilter {
 public:
  static std::shared_ptr<WeekFilter> Create(int32_t week);
  static std::shared_ptr<WeekFilter> NoteUpWeekFilter();
  static std::shared_ptr<WeekFilter> ChallengeWeekFilter();
  static std::shared_ptr<WeekFilter> SkipstoneWeekFilter();
  static std::shared_ptr<WeekFilter> ShootingWeekFilter();
  static std::shared_ptr<WeekFilter> TwoJiverWeekFilter();

  // `week`, or with `useWeekId` the week of the first current song of the
  // week `weekId` (0 when there is none).
  int32_t Week();
  bool UseWeekId() const { return useWeekId; }
  std::shared_ptr<Song> GetFirstWeekSong();

  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // "Play at <1st|weekId> week"; a week below 1 is written as its number.
  std::string Description() override;
  bool IsAvatarAchievementFilter() override { return true; }
  // "~singer~" and "~week~" from the week's first song; the text as it is
  // without one.
  std::string ReplaceKeywords(const std::string& text) override;
  std::shared_ptr<engine::Sprite> Icon() override;

  int32_t week = 0;
  bool useWeekId = false;
  std::string weekId;
};
