#pragma once
// MissFilter: a finished game's missed notes against `totalMiss`. A limit
// below 1 describes itself as "No miss". A new filter asks for fewer than 0
// misses, so it matches nothing and is broken at once.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class MissFilter : public ComparingResultFilter<int32_t> {
 public:
  static std::shared_ptr<MissFilter> Create(int32_t totalMiss, CompareMode mode);
  // A new filter on every read that lets every real game through: fewer
  // than 2147483647 misses.
  static std::shared_ptr<MissFilter> UnlimitMissFilter();

  int32_t totalMiss = 0;

 protected:
  int32_t Measured(const GameResultRecord& record) const override;
  int32_t Threshold() const override { return totalMiss; }
  const ResultFilterFamily& Family() const override;
};
