/*
 * Judges a finished game by the date stored in its record: Match refuses other events first, then
 * a wrong day, then an hour outside the range. Description words the same three fields.
 */
#include "achievements/filters/PlayAtDayOfWeekFilter.h"

#include <array>

#include "achievements/GameResultActivity.h"
#include "util/TextUtil.h"

namespace {
// Indexed by `dayOfWeek`, so Sunday must stay first.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
}  // namespace

std::shared_ptr<PlayAtDayOfWeekFilter> PlayAtDayOfWeekFilter::Create(int32_t dayOfWeek, float fromHour, float toHour) {
  auto filter = std::make_shared<PlayAtDayOfWeekFilter>();
  filter->dayOfWeek = dayOfWeek;
  filter->fromHour = fromHour;
  filter->toHour = toHour;
  return filter;
}

bool PlayAtDayOfWeekFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  if (!result) return false;
  const engine::DateTime& date = result->MatchRecorder().Date();
  // The day from the calendar fields, so a date written field by field
  // (without its day of the week) is judged by its real day.
  if (engine::DateTime::FromUnixSeconds(date.ToUnixSeconds()).dayOfWeek != dayOfWeek) return false;
  // Minutes are dropped: with 18 to 20, a game at 20:59 counts as hour 20 and matches, while a
  // fromHour of 18.5 first matches at 19:00.
  const auto hour = static_cast<float>(date.hour);
  return fromHour <= hour && hour <= toHour;
}

std::string PlayAtDayOfWeekFilter::Description() {
  // The range is checked before the cast, since -1 as size_t would index far past the array.
  const std::string day = dayOfWeek >= 0 && dayOfWeek < static_cast<int32_t>(kDayNames.size())
                              ? kDayNames[static_cast<size_t>(dayOfWeek)]
                              : std::to_string(dayOfWeek);
  return "Playing from " + TextUtil::ShortestText(fromHour) + " to " + TextUtil::ShortestText(toHour) + " on " + day;
}
