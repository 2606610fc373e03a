/*
 * Builds the filter and writes its bound for the base's texts; 5.0 reads as its shortest form.
 */
#include "achievements/filters/TopPercentFilter.h"

#include "util/TextUtil.h"

std::shared_ptr<TopPercentFilter> TopPercentFilter::Create(float rating) {
  auto filter = std::make_shared<TopPercentFilter>();
  filter->rating = rating;
  return filter;
}

std::string TopPercentFilter::RatingText() const { return TextUtil::ShortestText(rating); }
