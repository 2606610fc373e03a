/*
 * Joins several sub-filters into one condition and one set of texts. Match and Description go
 * through the whole list, while IsBroke and the live and end texts reach only the sub-filters that
 * a dynamic_cast shows to be an IResultRecordFilter.
 */
#include "achievements/filters/CombinedFilter.h"

#include "achievements/GameResultActivity.h"
#include "achievements/filters/FilterLines.h"
#include "util/TextUtil.h"

bool CombinedFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  // An empty entry makes the match fail, although the other methods just skip it.
  for (const FilterPtr& filter : filters)
    if (!filter || !filter->Match(gameEvent)) return false;
  return true;
}

std::string CombinedFilter::Description() {
  std::vector<std::string> texts;
  for (const FilterPtr& filter : filters)
    if (filter) texts.push_back(filter->Description());
  return TextUtil::Join(texts, " & ");
}

bool CombinedFilter::IsBroke(const GameResultRecord& matchRecorder) {
  // One broken part is enough, because the AND can then no longer be met. Casting an empty pointer
  // gives null, so empty entries drop out here too.
  for (const FilterPtr& filter : filters)
    if (auto* record = dynamic_cast<IResultRecordFilter*>(filter.get()); record && record->IsBroke(matchRecorder))
      return true;
  return false;
}

std::string CombinedFilter::LiveUpdate(const GameResultRecord& matchRecorder) {
  std::string text;
  AppendLiveUpdate(matchRecorder, text);
  return text;
}

void CombinedFilter::AppendLiveUpdate(const GameResultRecord& matchRecorder, std::string& out) {
  AppendFilterLines<IResultRecordFilter>(filters, out, [&](IResultRecordFilter& part, std::string& text) {
    part.AppendLiveUpdate(matchRecorder, text);
  });
}

std::string CombinedFilter::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  return FilterLines<IResultRecordFilter>(filters,
                                          [&](IResultRecordFilter& record) { return record.EndUpdate(context); });
}
