#pragma once
// ScoreFilter: a finished game's score against `score`. A new filter asks
// for less than 0 and so is broken by any running score.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class ScoreFilter : public ComparingResultFilter<int32_t> {
 public:
  static std::shared_ptr<ScoreFilter> Create(int32_t score, CompareMode mode);

  int32_t score = 0;

 protected:
  int32_t Measured(const GameResultRecord& record) const override;
  int32_t Threshold() const override { return score; }
  const ResultFilterFamily& Family() const override;
};
