#pragma once
// VolatineCountableFilter: a countable filter whose count lives in the
// loaded filter itself, so it starts at 0 in every run and is shared by
// every achievement that holds the same filter.
#include "achievements/filters/BaseCountableFilter.h"

class VolatineCountableFilter : public BaseCountableFilter {
 public:
  AchievementProgress Progress() override { return {currentCount_, count}; }
  // Counting filters have no text of their own; achievements show theirs.
  std::string Description() override;
  // Wraps at the 32-bit limit like the stored counter.
  void IncrementCounter() override { currentCount_ = static_cast<int32_t>(static_cast<uint32_t>(currentCount_) + 1u); }
  int32_t GetCurrentCount() override { return currentCount_; }

 private:
  int32_t currentCount_ = 0;
};
