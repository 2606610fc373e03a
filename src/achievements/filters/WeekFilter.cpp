/*
 * Decides whether a finished game belongs to one week and supplies that week's texts and picture.
 * `useWeekId` switches Match, Description and the song lookup between the number and the id.
 * ReplaceKeywords and Icon both go through GetFirstWeekSong, so they depend on the loaded
 * catalogue, while Match compares with the record alone.
 */
#include "achievements/filters/WeekFilter.h"

#include <algorithm>

#include "achievements/GameResultActivity.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "util/GameExtensions.h"
#include "util/TextUtil.h"

namespace {
// A remote unlocking week, never past the catalogue's highest week (-1
// without a catalogue).
std::shared_ptr<WeekFilter> Preset(int32_t remoteWeek) {
  // With a highest week of 5, a remote 7 gives 5 and a remote 3 stays 3; without a controller,
  // either gives -1.
  const int32_t maxWeek = LevelController::ins ? LevelController::ins->GetMaxWeek() : -1;
  return WeekFilter::Create(std::min(remoteWeek, maxWeek));
}
}  // namespace

std::shared_ptr<WeekFilter> WeekFilter::Create(int32_t number) {
  auto filter = std::make_shared<WeekFilter>();
  filter->week = number;
  return filter;
}

std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() { return Preset(GameConstants::NUMUW); }
std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() { return Preset(GameConstants::CHMUW); }
std::shared_ptr<WeekFilter> WeekFilter::SkipstoneWeekFilter() { return Preset(GameConstants::THMUW); }
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() { return Preset(GameConstants::SGMUW); }
std::shared_ptr<WeekFilter> WeekFilter::TwoJiverWeekFilter() { return Preset(GameConstants::TFMUW); }

// The id is resolved again on each call, so a reloaded song list is followed. A result of 0 can
// mean no controller or no song with that id.
int32_t WeekFilter::Week() {
  if (!useWeekId) return week;
  if (!LevelController::ins) return 0;
  for (const auto& song : LevelController::ins->listSong)
    if (song && song->weekId == weekId) return song->week;
  return 0;
}

std::shared_ptr<Song> WeekFilter::GetFirstWeekSong() {
  if (!LevelController::ins) return nullptr;
  // The string_view picks the overload that looks up by id; the other branch passes a number.
  const auto songs = useWeekId ? LevelController::ins->GetWeekSong(std::string_view(weekId))
                               : LevelController::ins->GetWeekSong(Week());
  return songs.empty() ? nullptr : songs.front();
}

bool WeekFilter::Match(const std::shared_ptr<IGameEvent>& gameEvent) {
  const auto* result = dynamic_cast<const GameResultActivity*>(gameEvent.get());
  if (!result) return false;
  const GameResultRecord& record = result->MatchRecorder();
  // Ids are compared directly rather than through Week(), so a game still matches when no current
  // song carries the id.
  return useWeekId ? record.WeekId() == weekId : record.Week() == Week();
}

std::string WeekFilter::Description() {
  // ToOrdinal rejects numbers below 1, which the presets give before their
  // remote values arrive.
  const std::string shown = useWeekId ? weekId : week < 1 ? std::to_string(week) : GameExtensions::ToOrdinal(week);
  return "Play at " + shown + " week";
}

std::string WeekFilter::ReplaceKeywords(const std::string& text) {
  const auto song = GetFirstWeekSong();
  if (!song) return text;
  // The singer goes in first, so a "~week~" inside the singer's name would be replaced as well.
  return TextUtil::ReplaceAll(TextUtil::ReplaceAll(text, "~singer~", song->singer), "~week~", std::to_string(song->week));
}

std::shared_ptr<engine::Sprite> WeekFilter::Icon() {
  const auto song = GetFirstWeekSong();
  return song ? song->opCharacterIcon : nullptr;
}
