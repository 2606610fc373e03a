#pragma once
// TopPercentFilterBase: the shared rules of the two filters on a finished
// game's top percent (its standing among all players, 1 to 99 once filled,
// lower being better): a bound on that figure, no two-player battle (told by
// the record's class, not its mode), never broken during play, and a live
// line that stays red whatever the record holds.
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IResultRecordFilter.h"

class TopPercentFilterBase : public BaseAchievementFilter, public IResultRecordFilter {
 public:
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  bool Match(const std::shared_ptr<IGameEvent>& condition) override;
  // "Get into <rating>% of top players"
  std::string Description() override;
  bool IsBroke(const GameResultRecord&) override { return false; }
  std::string LiveUpdate(const GameResultRecord& matchRecorder) override;
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context) override;

 protected:
  virtual bool WithinBound(int32_t topPercent) const = 0;
  // The percentage the texts name.
  virtual std::string RatingText() const = 0;

 private:
  std::string Line(const char* colour) const;
};
