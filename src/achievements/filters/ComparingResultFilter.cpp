/*
 * Judges one number of a game record against a threshold and writes the coloured lines that show
 * the result. Subclasses supply Measured, Threshold and Family; Meets puts the first two together
 * with compareModes, and both Match and the live lines go through it.
 */
#include "achievements/filters/ComparingResultFilter.h"

#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "achievements/GameResultActivity.h"
#include "achievements/GameResultRecord.h"
#include "achievements/filters/FilterTextColors.h"
#include "util/GameExtensions.h"
#include "util/TextUtil.h"

namespace {

// Integers as plain digits, floats in their shortest exact form ("95.5"),
// never grouped and always with ".", whatever the locale. Short numbers stay
// in the string's own buffer, so a line costs one allocation.
void AppendNumber(std::string& out, int32_t value) {
  // The longest int32_t text, "-2147483648", has 11 characters, so to_chars cannot run out of room
  // and its error code is not looked at. The returned ptr is one past the last digit, as no
  // terminating zero is written.
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}
void AppendNumber(std::string& out, float value) { out += TextUtil::ShortestText(value); }

// Tells whether a value that can only rise has already ruled the condition out. With a threshold
// of 5, LESS_THAN is lost at 5 and EQUALS at 6, while MORE_THAN can still be met later.
template <class Value>
bool BrokenByGrowth(CompareMode mode, Value value, Value threshold) {
  switch (mode) {
    case CompareMode::LESS_THAN:
      return value >= threshold;
    case CompareMode::EQUALS:
      return value > threshold;
    default:
      return false;  // MORE_THAN, and stored numbers that name no mode
  }
}

}  // namespace

template <class Value>
bool ComparingResultFilter<Value>::Meets(const GameResultRecord& record) const {
  return GameExtensions::Compare(compareModes, Measured(record), Threshold());
}

template <class Value>
bool ComparingResultFilter<Value>::Match(const std::shared_ptr<IGameEvent>& condition) {
  // The cast gives null both for a missing event and for one of another kind, so either answers
  // false before a record is read.
  const auto* finished = dynamic_cast<const GameResultActivity*>(condition.get());
  return finished && Meets(finished->MatchRecorder());
}

template <class Value>
std::string ComparingResultFilter<Value>::Description() {
  const ResultFilterFamily& family = Family();
  // Replaces the whole sentence, comparison symbol included: a "No miss" row with threshold 0
  // reads the same under every compareModes.
  if (family.belowOneDescription && Threshold() < 1) return family.belowOneDescription;
  std::string text = family.label;
  text += ' ';
  text += GameExtensions::CompareModeSymbol(compareModes, FilterTextColors::Red);
  text += ' ';
  AppendNumber(text, Threshold());
  text += family.descriptionUnit;
  return text;
}

template <class Value>
bool ComparingResultFilter<Value>::IsBroke(const GameResultRecord& matchRecorder) {
  // The growth test holds only for counts that cannot fall; for other values a bound passed now
  // might still be met at the end, so they are never reported broken.
  return Family().countOnlyGrows && BrokenByGrowth(compareModes, Measured(matchRecorder), Threshold());
}

// Writes after whatever the string already holds. With label "Miss", threshold 5 and 3 misses so
// far, the coloured text is "Miss", the symbol, then "5: 3". The caller decides met, so the live
// and end lines can share this layout.
template <class Value>
void ComparingResultFilter<Value>::AppendLine(std::string& line, bool met, const GameResultRecord& record,
                                              const char* unit) const {
  line += "<color=";
  line += met ? FilterTextColors::Green : FilterTextColors::Red;
  line += '>';
  line += Family().label;
  line += ' ';
  line += GameExtensions::CompareModeSymbol(compareModes);
  line += ' ';
  AppendNumber(line, Threshold());
  line += unit;
  line += ": ";
  AppendNumber(line, Measured(record));
  line += unit;
  line += "</color>";
}

template <class Value>
std::string ComparingResultFilter<Value>::Line(bool met, const GameResultRecord& record, const char* unit) const {
  std::string line;
  line.reserve(64);
  AppendLine(line, met, record, unit);
  return line;
}

template <class Value>
std::string ComparingResultFilter<Value>::LiveUpdate(const GameResultRecord& matchRecorder) {
  return Line(Meets(matchRecorder), matchRecorder, Family().liveUnit);
}

template <class Value>
void ComparingResultFilter<Value>::AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) {
  AppendLine(out, Meets(matchRecorder), matchRecorder, Family().liveUnit);
}

template <class Value>
std::string ComparingResultFilter<Value>::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  // Must come before the rest: Match would just answer false for a null context, but reading its
  // record for the line would dereference it.
  if (!context) throw std::invalid_argument("Filter " + name + ": EndUpdate needs a finished game");
  // Match is virtual, so a subclass that overrides it also decides the colour of the end line.
  const bool met = Match(context);
  return Line(met, context->MatchRecorder(), Family().endUnit);
}

// These pair with the extern declarations in the header. The member bodies are visible only here,
// so a further value type needs its own instantiation.
template class ComparingResultFilter<int32_t>;
template class ComparingResultFilter<float>;
