// LevelController: running scores, stored best scores and week-clear coins.
//
// Best-score keys (PlayerDataPrefs adds "high_score_" + the mode's name + "_"):
//   eventId + song id               a song
//   eventId + "week-" + weekId      a week
//   eventId + "mode-story"          a run
// All three are written in every mode; outside events eventId is empty.
#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "save/PlayerDataPrefs.h"

namespace {

constexpr std::string_view kRunKey = "mode-story";
constexpr std::string_view kWeekKey = "week-";

bool IsStoryKind(GameMode mode) { return mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp; }

}  // namespace

void LevelController::AddScore(int score) {
  if (isBotPlay) return;
  const SongPtr song = GetCurrentSong();
  if (!song) {
    engine::Log::Warning("LevelController: AddScore with no current song; the score is not kept");
    return;
  }
  currentScore += score;
  if (song->week == weekScoreWeek) {
    weekScore += score;
  } else {
    weekScore = score;
    weekScoreWeek = song->week;
  }
  PlayerDataPrefs::UpdateHighScore(gameMode, eventId + std::string(kRunKey), currentScore);
  PlayerDataPrefs::UpdateHighScore(gameMode, eventId + std::string(kWeekKey) + song->weekId, weekScore);
  PlayerDataPrefs::UpdateHighScore(gameMode, eventId + song->id, score);
}

int LevelController::GetHighScore(int score, std::string_view songId) const {
  const std::string key = eventId + (IsStoryKind(gameMode) ? std::string(kRunKey) : std::string(songId));
  return std::max(PlayerDataPrefs::GetHighScore(gameMode, key), score);
}

void LevelController::ConvertHighScoreOldToNew() {
  if (PlayerDataPrefs::IsHighScoreConverted()) return;
  // Without weeks there is nothing to convert yet; marking it done would lose
  // the old bests for the creation that does have a catalogue.
  if (weeksInfo.empty()) return;
  for (const WeekInfo& week : weeksInfo)
    for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp}) {
      const int old = PlayerDataPrefs::GetHighScore(mode, std::string(kWeekKey) + std::to_string(week.week));
      PlayerDataPrefs::UpdateHighScore(mode, std::string(kWeekKey) + week.weekId, old);
    }
  PlayerDataPrefs::SetHighScoreConverted(true);
}

void LevelController::ClearWeek() {
  weekScore = 0;
  weekScoreWeek = -1;
  PlayerDataPrefs::AddCoin(GetCoinBonusWhenClearWeek());
}

int LevelController::GetCoinBonusWhenClearWeek() const {
  // Only exactly 0 turns the coins off here (a negative switch still pays).
  if (GameConstants::IS_COIN_SYSTEM_ENABLED == 0) return 0;
  int coins = 0;
  for (const SongPtr& song : GetWeekSong(currentWeek)) {
    const int bonus = song->GetCoinBonus(gameDifficultMode);
    coins += bonus == -1 ? GameConstants::NCOINBESWC : bonus;
  }
  return coins;
}
