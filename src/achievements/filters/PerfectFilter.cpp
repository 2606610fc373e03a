/*
 * Measures a record's perfect hits for the comparing base, with Create setting the number and the
 * mode to compare by.
 */
#include "achievements/filters/PerfectFilter.h"

#include "achievements/GameResultRecord.h"

std::shared_ptr<PerfectFilter> PerfectFilter::Create(int32_t perfect, CompareMode mode) {
  auto filter = std::make_shared<PerfectFilter>();
  filter->perfect = perfect;
  filter->compareModes = mode;
  return filter;
}

int32_t PerfectFilter::Measured(const GameResultRecord& record) const { return record.PerfectCount(); }

const ResultFilterFamily& PerfectFilter::Family() const {
  // Static, so the reference handed back outlives the call.
  static constexpr ResultFilterFamily family{"Perfect", "", "", "", nullptr, true};
  return family;
}
