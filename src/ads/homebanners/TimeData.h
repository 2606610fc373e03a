#pragma once
// TimeData: the date part of the time service's answer ("year", "month",
// "day"); members it lacks stay 0.
#include <tuple>

#include "util/IRequestBody.h"

struct TimeData : IRequestBody {
  int year = 0;
  int month = 0;
  int day = 0;

  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField{"year", &TimeData::year}, JsonField{"month", &TimeData::month},
                           JsonField{"day", &TimeData::day});
  }
};
