/*
 * Supplies the COOL count and the unitless text row that ComparingResultFilter judges and prints.
 */
#include "achievements/filters/CoolFilter.h"

#include "achievements/GameResultRecord.h"

int32_t CoolFilter::Measured(const GameResultRecord& record) const { return record.CoolCount(); }

const ResultFilterFamily& CoolFilter::Family() const {
  static constexpr ResultFilterFamily family{"Cool", "", "", "", nullptr, true};
  return family;
}
