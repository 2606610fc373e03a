/*
 * Builds miss filters and gives ComparingResultFilter the miss count and text row.
 */
#include "achievements/filters/MissFilter.h"

#include <limits>

#include "achievements/GameResultRecord.h"

std::shared_ptr<MissFilter> MissFilter::Create(int32_t totalMiss, CompareMode mode) {
  auto filter = std::make_shared<MissFilter>();
  filter->totalMiss = totalMiss;
  filter->compareModes = mode;
  return filter;
}

// Relies on the inherited LESS_THAN default; under MORE_THAN no int32_t could pass this bound.
std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
  auto filter = std::make_shared<MissFilter>();
  filter->totalMiss = std::numeric_limits<int32_t>::max();
  return filter;
}

int32_t MissFilter::Measured(const GameResultRecord& record) const { return record.MissCount(); }

const ResultFilterFamily& MissFilter::Family() const {
  // With this row a totalMiss of 0 reads "No miss", while 1 gives label, symbol and number.
  static constexpr ResultFilterFamily family{"Miss", "", "", "", "No miss", true};
  return family;
}
