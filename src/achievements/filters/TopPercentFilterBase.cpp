/*
 * Turns the subclass hooks WithinBound and RatingText into a verdict and coloured texts. Match
 * decides, and LiveUpdate and EndUpdate both format through Line, so their texts differ in colour
 * alone.
 */
#include "achievements/filters/TopPercentFilterBase.h"

#include <stdexcept>

#include "achievements/GameResultActivity.h"
#include "achievements/GameResultRecord.h"
#include "achievements/filters/FilterTextColors.h"

bool TopPercentFilterBase::Match(const std::shared_ptr<IGameEvent>& condition) {
  const auto* finished = dynamic_cast<const GameResultActivity*>(condition.get());
  if (!finished) return false;
  const GameResultRecord& record = finished->MatchRecorder();
  return WithinBound(record.TopPercent()) && !record.IsTwoPlayerRecord();
}

std::string TopPercentFilterBase::Description() { return "Get into " + RatingText() + "% of top players"; }

std::string TopPercentFilterBase::Line(const char* colour) const {
  std::string line;
  // The fixed parts take 32 characters, which leaves 16 for the colour and the rating before the
  // string has to grow.
  line.reserve(48);
  line += "<color=";
  line += colour;
  line += '>';
  line += RatingText();
  line += "% of top players</color>";
  return line;
}

std::string TopPercentFilterBase::LiveUpdate(const GameResultRecord&) { return Line(FilterTextColors::Red); }

std::string TopPercentFilterBase::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  // Match would simply answer false for null and give a red line, so a missing game is refused
  // here.
  if (!context) throw std::invalid_argument("Filter " + name + ": EndUpdate needs a finished game");
  return Line(Match(context) ? FilterTextColors::Green : FilterTextColors::Red);
}
