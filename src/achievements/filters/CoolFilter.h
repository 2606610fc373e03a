#pragma once
// CoolFilter: the number of hits judged COOL against `cool`.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class CoolFilter : public ComparingResultFilter<int32_t> {
 public:
  int32_t cool = 0;

 protected:
  int32_t Measured(const GameResultRecord& record) const override;
  int32_t Threshold() const override { return cool; }
  const ResultFilterFamily& Family() const override;
};
