#pragma once
// WeekFilter: names one story week, by number or by week id, and gives its
// achievement the week's texts. Its own matching rule comes with the week
// filters' item; until then it matches nothing and shows no progress.
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IKeywordFilter.h"
#include "catalogue/Song.h"

class WeekFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  static std::shared_ptr<WeekFilter> Create(int32_t week);

  // `week`, or with `useWeekId` the week of the first current song of the
  // week `weekId` (0 when there is none).
  int32_t Week();
  std::shared_ptr<Song> GetFirstWeekSong();

  bool Match(const std::shared_ptr<IGameEvent>&) override { return false; }
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Its text comes with its rule.
  std::string Description() override { return {}; }
  // "~singer~" and "~week~" from the week's first song; the text as it is
  // without one.
  std::string ReplaceKeywords(const std::string& text) override;

  int32_t week = 0;
  bool useWeekId = false;
  std::string weekId;
};
