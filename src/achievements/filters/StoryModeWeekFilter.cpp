#include "achievements/filters/StoryModeWeekFilter.h"

#include <algorithm>

#include "achievements/GameResultActivity.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

namespace {
std::shared_ptr<StoryModeWeekFilter> Preset(const char* name, std::shared_ptr<WeekFilter> week) {
  auto filter = StoryModeWeekFilter::Create(0);
  filter->name = name;
  filter->weekFilter = std::move(week);
  return filter;
}

// Whether every current song of the week that can be saved is among the
// saved ids. The tutorial finishes no general achievement, so it is never
// saved and does not count; a week of the tutorial alone never completes.
// Ids left from an earlier catalogue (a song moved out of the week, a
// dropped download) neither complete the week nor keep it from completing.
bool AllWeekSongsSaved(int32_t week, const std::vector<std::string>& saved) {
  if (!LevelController::ins) return false;
  bool anyCounted = false;
  for (const auto& song : LevelController::ins->GetWeekSong(week)) {
    if (song && song->id == Song::TutorialId) continue;
    if (!song || std::ranges::find(saved, song->id) == saved.end()) return false;
    anyCounted = true;
  }
  return anyCounted;
}
}  // namespace

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::Create(int32_t week) {
  auto filter = std::make_shared<StoryModeWeekFilter>();
  filter->weekFilter = WeekFilter::Create(week);
  filter->missFilter = MissFilter::UnlimitMissFilter();
  return filter;
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoJiverFilter() {
  return Preset("UnlockTwoJiverFilter", WeekFilter::TwoJiverWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
  return Preset("UnlockShottingModeFilter", WeekFilter::ShootingWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockSkipstoneModeFilter() {
  return Preset("UnlockSkipstoneModeFilter", WeekFilter::SkipstoneWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
  return Preset("UnlockChallengeModeFilter", WeekFilter::ChallengeWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
  return Preset("UnlockNoteUpModeFilter", WeekFilter::NoteUpWeekFilter());
}

bool StoryModeWeekFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  if (!result || !weekFilter || !missFilter) return false;
  const GameResultRecord& record = result->MatchRecorder();
  if (record.GetGameMode() != GameMode::StoryMode || record.IsTryWeek()) return false;
  if (!weekFilter->Match(gameEvent)) return false;
  auto& store = StoreRegistry::Instance().GetAchievementStore();
  if (!missFilter->Match(gameEvent)) {
    store.RemoveMissedStoryModeSong(achievementId, record.Week(), record.SongId());
    return false;
  }
  const auto saved = store.SaveNoMissedStoryModeSong(achievementId, record.Week(), record.SongId());
  if (!record.IsClearWeek()) return false;
  return AllWeekSongsSaved(record.Week(), saved);
}

std::string StoryModeWeekFilter::Description() {
  return (weekFilter ? weekFilter->Description() : std::string()) + " and unlock it in the Story Mode";
}

std::string StoryModeWeekFilter::ReplaceKeywords(const std::string& text) {
  return weekFilter ? weekFilter->ReplaceKeywords(text) : text;
}

std::shared_ptr<engine::Sprite> StoryModeWeekFilter::Icon() { return weekFilter ? weekFilter->Icon() : nullptr; }
