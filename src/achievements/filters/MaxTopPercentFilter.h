#pragma once
// MaxTopPercentFilter: a finished game with the best top percent, 1 (or a
// figure never filled, 0). It has no settings.
#include <string>

#include "achievements/filters/TopPercentFilterBase.h"

class MaxTopPercentFilter : public TopPercentFilterBase {
 protected:
  bool WithinBound(int32_t topPercent) const override { return topPercent <= 1; }
  std::string RatingText() const override { return "1"; }
};
