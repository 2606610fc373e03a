/*
 * Plugs an integer measure into ComparingResultFilter: Measured gives the record's side and
 * Threshold the public field, read anew at each call, so a change to `perfect` after Create takes
 * effect.
 */
#pragma once
// PerfectFilter: the number of hits judged PERFECT against `perfect`.
#include <cstdint>
#include <memory>

#include "achievements/filters/ComparingResultFilter.h"

class PerfectFilter : public ComparingResultFilter<int32_t> {
 public:
  static std::shared_ptr<PerfectFilter> Create(int32_t perfect, CompareMode mode);

  int32_t perfect = 0;

 protected:
  int32_t Measured(const GameResultRecord& record) const override;
  int32_t Threshold() const override { return perfect; }
  const ResultFilterFamily& Family() const override;
};
