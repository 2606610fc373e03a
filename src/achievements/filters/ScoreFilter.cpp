/*
 * Gives the comparing base the record's score to hold against the `score` and mode that Create
 * sets; Family returns one shared constant by reference, so it has to be static.
 */
#include "achievements/filters/ScoreFilter.h"

#include "achievements/GameResultRecord.h"

std::shared_ptr<ScoreFilter> ScoreFilter::Create(int32_t score, CompareMode mode) {
  auto filter = std::make_shared<ScoreFilter>();
  filter->score = score;
  filter->compareModes = mode;
  return filter;
}

int32_t ScoreFilter::Measured(const GameResultRecord& record) const { return record.Score(); }

const ResultFilterFamily& ScoreFilter::Family() const {
  static constexpr ResultFilterFamily family{"Score", "", "", "", nullptr, true};
  return family;
}
