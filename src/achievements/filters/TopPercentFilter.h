#pragma once
// TopPercentFilter: a finished game whose top percent is below `rating`
// (compared as floats, strictly). A new filter (`rating` 0) matches nothing.
#include <memory>
#include <string>

#include "achievements/filters/TopPercentFilterBase.h"

class TopPercentFilter : public TopPercentFilterBase {
 public:
  static std::shared_ptr<TopPercentFilter> Create(float rating);

  float rating = 0;

 protected:
  bool WithinBound(int32_t topPercent) const override { return static_cast<float>(topPercent) < rating; }
  std::string RatingText() const override;
};
