#pragma once
// OrFilter: a choice between alternatives, each a combined filter, asked in
// list order and stopping at the first that matches. It is broken only
// when every alternative is, and its texts hold the lines of all of them.
// The alternatives are shared; the owning achievement's id is not passed
// on.
#include <memory>
#include <string>
#include <vector>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/CombinedFilter.h"
#include "achievements/filters/IResultRecordFilter.h"

class OrFilter : public BaseAchievementFilter, public IResultRecordFilter {
 public:
  // False for an empty list.
  bool Match(const std::shared_ptr<IGameEvent>& gameEvent) override;
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // One line per alternative.
  std::string Description() override;
  // True for an empty list.
  bool IsBroke(const GameResultRecord& matchRecorder) override;
  std::string LiveUpdate(const GameResultRecord& matchRecorder) override;
  void AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) override;
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context) override;

  std::vector<std::shared_ptr<CombinedFilter>> orCollection;
};
