#pragma once
// CombinedFilter: the AND of its sub-filters, asked in list order and
// stopping at the first that fails, so a counting sub-filter counts only
// the events every earlier sub-filter passed. For challenges it answers
// through the sub-filters that judge records and ignores the others there.
// Its sub-filters are shared; the owning achievement's id is not passed on.
#include <memory>
#include <string>
#include <vector>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IResultRecordFilter.h"

class CombinedFilter : public BaseAchievementFilter, public IResultRecordFilter {
 public:
  // True for an empty list, whatever the event.
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Every sub-filter's description, joined with " & ".
  std::string Description() override;
  bool IsBroke(const GameResultRecord& matchRecorder) override;
  // The record sub-filters' lines joined with "\n"; an empty line keeps its
  // place.
  std::string LiveUpdate(const GameResultRecord& matchRecorder) override;
  void AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) override;
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context) override;

  std::vector<FilterPtr> filters;
};
