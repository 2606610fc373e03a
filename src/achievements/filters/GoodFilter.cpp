/*
 * Builds a GOOD filter and gives ComparingResultFilter its count and text row.
 */
#include "achievements/filters/GoodFilter.h"

#include "achievements/GameResultRecord.h"

// Sets bound and comparison together; left at their defaults they would ask for fewer than 0 hits.
std::shared_ptr<GoodFilter> GoodFilter::Create(int32_t good, CompareMode mode) {
  auto filter = std::make_shared<GoodFilter>();
  filter->good = good;
  filter->compareModes = mode;
  return filter;
}

int32_t GoodFilter::Measured(const GameResultRecord& record) const { return record.GoodCount(); }

const ResultFilterFamily& GoodFilter::Family() const {
  static constexpr ResultFilterFamily family{"Good", "", "", "", nullptr, true};
  return family;
}
