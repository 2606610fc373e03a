#pragma once
// NoneVolatineCountableFilter: a countable filter whose count is the
// achievement store's counter of the asking achievement, so it survives
// restarts and all such filters of one achievement count into one number.
#include "achievements/filters/BaseCountableFilter.h"

class NoneVolatineCountableFilter : public BaseCountableFilter {
 public:
  AchievementProgress Progress() override;
  // Counting filters have no text of their own; achievements show theirs.
  std::string Description() override;
  void IncrementCounter() override;
  int32_t GetCurrentCount() override;
};
