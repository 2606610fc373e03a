#include "achievements/filters/OrFilter.h"

#include "achievements/GameResultActivity.h"
#include "util/TextUtil.h"

namespace {
template <class Text>
std::string Lines(const std::vector<std::shared_ptr<CombinedFilter>>& alternatives, Text text) {
  std::vector<std::string> lines;
  for (const auto& alternative : alternatives)
    if (alternative) lines.push_back(text(*alternative));
  return TextUtil::Join(lines, "\n");
}
}  // namespace

bool OrFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  for (const auto& alternative : orCollection)
    if (alternative && alternative->Match(gameEvent)) return true;
  return false;
}

std::string OrFilter::Description() {
  return Lines(orCollection, [](CombinedFilter& alternative) { return alternative.Description(); });
}

bool OrFilter::IsBroke(const GameResultRecord& matchRecorder) {
  for (const auto& alternative : orCollection)
    if (alternative && !alternative->IsBroke(matchRecorder)) return false;
  return true;
}

std::string OrFilter::LiveUpdate(const GameResultRecord& matchRecorder) {
  return Lines(orCollection, [&](CombinedFilter& alternative) { return alternative.LiveUpdate(matchRecorder); });
}

std::string OrFilter::EndUpdate(const std::shared_ptr<GameResultActivity>& context) {
  return Lines(orCollection, [&](CombinedFilter& alternative) { return alternative.EndUpdate(context); });
}
