#pragma once
// ComparingResultFilter: the shared rules of the result filters that compare
// one number of a game's record with a threshold set in their data
// (accuracy, score, misses and the hit counts). A finished game matches when
// GameExtensions::Compare(compareModes, the record's value, the threshold)
// holds; the live and end lines show the condition green when it is met and
// red when not. The kinds differ only in the value they read, their
// threshold field and their family row (label, units, broken rule).
#include <cstdint>
#include <memory>
#include <string>

#include "achievements/CompareMode.h"
#include "achievements/filters/BaseAchievementFilter.h"
#include "achievements/filters/IResultRecordFilter.h"

// One row of the family table.
struct ResultFilterFamily {
  const char* label;            // "Accuracy", "Score", "Miss", "Perfect" ...
  const char* descriptionUnit;  // after the threshold in the description
  const char* liveUnit;         // after both numbers of the live line
  const char* endUnit;          // after both numbers of the end line
  // The description of a threshold below 1 (misses: "No miss"), or none.
  const char* belowOneDescription;
  // The value is a count that only grows during a game, so a LESS_THAN
  // bound is broken once reached and an EQUALS one once passed; otherwise
  // the filter is never broken.
  bool countOnlyGrows;
};

template <class Value>
class ComparingResultFilter : public BaseAchievementFilter, public IResultRecordFilter {
 public:
  AchievementProgress Progress() override { return AchievementProgress::Empty(); }
  // Only a finished game (a GameResultActivity) is judged.
  bool Match(const std::shared_ptr<IGameEvent>& condition) override;
  std::string Description() override;
  bool IsBroke(const GameResultRecord& matchRecorder) override;
  std::string LiveUpdate(const GameResultRecord& matchRecorder) override;
  void AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) override;
  std::string EndUpdate(const std::shared_ptr<GameResultActivity>& context) override;

  CompareMode compareModes = CompareMode::LESS_THAN;

 protected:
  virtual Value Measured(const GameResultRecord& record) const = 0;
  virtual Value Threshold() const = 0;
  virtual const ResultFilterFamily& Family() const = 0;

 private:
  bool Meets(const GameResultRecord& record) const;
  std::string Line(bool met, const GameResultRecord& record, const char* unit) const;
  void AppendLine(std::string& line, bool met, const GameResultRecord& record, const char* unit) const;
};

extern template class ComparingResultFilter<int32_t>;
extern template class ComparingResultFilter<float>;
