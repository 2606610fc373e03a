/*
 * Supplies the accuracy figure and display texts that the comparing base class works with.
 */
#include "achievements/filters/AccuracyFilter.h"

#include "achievements/GameResultRecord.h"

std::shared_ptr<AccuracyFilter> AccuracyFilter::Create(float accuracy, CompareMode mode) {
  auto filter = std::make_shared<AccuracyFilter>();
  filter->accuracy = accuracy;
  filter->compareModes = mode;
  return filter;
}

float AccuracyFilter::Measured(const GameResultRecord& record) const { return record.Accuracy(); }

const ResultFilterFamily& AccuracyFilter::Family() const {
  // Static storage keeps the returned reference valid after the call, and all AccuracyFilter
  // objects share it.
  static constexpr ResultFilterFamily family{"Accuracy", "%", "%", "", nullptr, false};
  return family;
}
