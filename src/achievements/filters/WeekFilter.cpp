#include "achievements/filters/WeekFilter.h"

#include "app/LevelController.h"
#include "util/TextUtil.h"

std::shared_ptr<WeekFilter> WeekFilter::Create(int32_t number) {
  auto filter = std::make_shared<WeekFilter>();
  filter->week = number;
  return filter;
}

int32_t WeekFilter::Week() {
  if (!useWeekId) return week;
  if (!LevelController::ins) return 0;
  for (const auto& song : LevelController::ins->listSong)
    if (song && song->weekId == weekId) return song->week;
  return 0;
}

std::shared_ptr<Song> WeekFilter::GetFirstWeekSong() {
  if (!LevelController::ins) return nullptr;
  const auto songs = useWeekId ? LevelController::ins->GetWeekSong(std::string_view(weekId))
                               : LevelController::ins->GetWeekSong(Week());
  return songs.empty() ? nullptr : songs.front();
}

std::string WeekFilter::ReplaceKeywords(const std::string& text) {
  const auto song = GetFirstWeekSong();
  if (!song) return text;
  return TextUtil::ReplaceAll(TextUtil::ReplaceAll(text, "~singer~", song->singer), "~week~", std::to_string(song->week));
}
