#include "achievements/filters/StoryModeWeekFilter.h"

namespace {
// The unlocking weeks come from remote values that are 0 until they
// arrive; the week filters' item reads them.
std::shared_ptr<StoryModeWeekFilter> Preset(const char* name) {
  auto filter = StoryModeWeekFilter::Create(0);
  filter->name = name;
  return filter;
}
}  // namespace

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::Create(int32_t week) {
  auto filter = std::make_shared<StoryModeWeekFilter>();
  filter->weekFilter = WeekFilter::Create(week);
  return filter;
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoJiverFilter() { return Preset("UnlockTwoJiverFilter"); }
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
  return Preset("UnlockShottingModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockSkipstoneModeFilter() {
  return Preset("UnlockSkipstoneModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
  return Preset("UnlockChallengeModeFilter");
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
  return Preset("UnlockNoteUpModeFilter");
}

std::string StoryModeWeekFilter::ReplaceKeywords(const std::string& text) {
  return weekFilter ? weekFilter->ReplaceKeywords(text) : text;
}
