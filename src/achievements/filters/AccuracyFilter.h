#pragma once
// AccuracyFilter: a finished game's accuracy in percent (0 to 100) against
// `accuracy`, compared exactly. Never broken during play, since accuracy can
// still rise. Its live line puts "%" after both numbers, its end line after
// neither. A new filter asks for less than 0 and so matches nothing.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class AccuracyFilter : public ComparingResultFilter<float> {
 public:
  static std::shared_ptr<AccuracyFilter> Create(float accuracy, CompareMode mode);

  float accuracy = 0;

 protected:
  float Measured(const GameResultRecord& record) const override;
  float Threshold() const override { return accuracy; }
  const ResultFilterFamily& Family() const override;
};
