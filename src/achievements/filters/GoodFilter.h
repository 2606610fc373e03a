/*
 * Plugs one record count into the matching, colouring and broken rules inherited from
 * ComparingResultFilter.
 */
#pragma once
// GoodFilter: the number of hits judged GOOD against `good`.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class GoodFilter : public ComparingResultFilter<int32_t> {
 public:
  static std::shared_ptr<GoodFilter> Create(int32_t good, CompareMode mode);

  // Read through Threshold() on each call, so a change takes effect at the next match or line.
  int32_t good = 0;

 protected:
  int32_t Measured(const GameResultRecord& record) const override;
  int32_t Threshold() const override { return good; }
  const ResultFilterFamily& Family() const override;
};
