/*
 * Offers several CombinedFilter alternatives as one condition, where one is enough. Matching and
 * the broken test stop at the first alternative that settles the answer, while the texts go
 * through the whole list.
 */
#include "achievements/filters/OrFilter.h"

#include "achievements/GameResultActivity.h"
#include "achievements/filters/FilterLines.h"
#include "util/TextUtil.h"

bool OrFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  // An alternative that has no sub-filters matches every event, and so makes this filter match as
  // well.
  for (const auto& alternative : orCollection)
    if (alternative && alternative->Match(gameEvent)) return true;
  return false;
}

std::string OrFilter::Description() {
  return FilterLines<CombinedFilter>(orCollection,
                                     [](CombinedFilter& alternative) { return alternative.Description(); });
}

bool OrFilter::IsBroke(const GameResultRecord& matchRecorder) {
  // One alternative still open keeps the choice open. Empty entries are passed over, so a list
  // holding nothing else counts as broken.
  for (const auto& alternative : orCollection)
    if (alternative && !alternative->IsBroke(matchRecorder)) return false;
  return true;
}

std::string OrFilter::LiveUpdate(const GameResultRecord& matchRecorder) {
  std::string text;
  AppendLiveUpdate(matchRecorder, text);
  return text;
}

void OrFilter::AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) {
  // An alternative can add several lines itself: two alternatives with two record filters each
  // give four lines, with nothing marking where one ends.
  AppendFilterLines<CombinedFilter>(orCollection, out, [&](CombinedFilter& part, std::string& text) {
    part.AppendLiveUpdate(matchRecorder, text);
  });
}

std::string OrFilter::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  return FilterLines<CombinedFilter>(orCollection,
                                     [&](CombinedFilter& alternative) { return alternative.EndUpdate(context); });
}
