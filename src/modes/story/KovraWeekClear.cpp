/*
 * Runs the week-clear panel. Start records the week as complete, while OnEnable launches a timed
 * coroutine that reveals the title, the score and the coin bonus, then either announces the next
 * week or only shows the progression. The coroutine tests its widgets again after waits, because
 * they may be gone when it resumes. It sets `isInfoShown` at each of its exits, which keeps a
 * later enable from replaying the reveal.
 */
#include "modes/story/KovraWeekClear.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "media/AudioManager2.h"
#include "save/PlayerDataPrefs.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

void PlayRevealSound() {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(KovraWeekClear::kRevealSound, "", -1);
}

std::string Highlighted(const std::string& text) {
  return std::string("<color=") + KovraWeekClear::kHighlightColor + ">" + text + "</color>";
}

}  // namespace

void KovraWeekClear::OnEnable() {
  // Each showing accepts one Continue, so the flag and the button are reset here even when the
  // reveal is not replayed.
  continued_ = false;
  if (engine::Button* button = btnContinue.get()) button->interactable = true;
  if (!isInfoShown) StartCoroutine(UpdateInfo());
}

void KovraWeekClear::Start() {
  LevelController* level = LevelController::ins.get();
  // A week that is only being tried leaves the completion status alone.
  if (level && !level->IsTryWeek()) level->SetWeekCompleteStatus(level->gameMode, level->currentWeek, 1);
}

void KovraWeekClear::OnClickContinue() {
  if (continued_) return;
  continued_ = true;
  if (engine::Button* button = btnContinue.get()) button->interactable = false;
  if (onContinue) onContinue();
}

engine::Routine KovraWeekClear::UpdateInfo() {
  co_await engine::WaitForSeconds(0.5f);

  std::string title;
  std::string scoreLine;
  if (LevelController* level = LevelController::ins.get()) {
    const int weekScore = level->weekScore;
    int best = weekScore;
    const std::shared_ptr<Song> song = level->GetCurrentSong();
    if (song) {
      // The larger value wins, so the shown best is not below this run: a score of 5000 over a
      // stored 4000 shows 5000, whether or not the store has it yet.
      best = std::max(weekScore, static_cast<int>(PlayerDataPrefs::GetHighScore(
                                     level->gameMode, level->eventId + "week-" + song->weekId)));
      title = TextUtil::ToUpper(song->singer);
    }
    title += " - " + TextUtil::ToUpper(ToString(level->gameDifficultMode));
    scoreLine = "\nScore:" + TextUtil::FormatScore(weekScore) + " - " +
                Highlighted("High score: " + TextUtil::FormatScore(best));
  }
  if (txtResult) txtResult->text.clear();
  co_await engine::WaitForSeconds(1.0f);

  PlayRevealSound();
  if (txtResult) txtResult->text = title;
  co_await engine::WaitForSeconds(0.5f);

  PlayRevealSound();
  if (txtResult) txtResult->text += scoreLine;
  co_await engine::WaitForSeconds(0.5f);

  LevelController* level = LevelController::ins.get();
  if (!level) {
    isInfoShown = true;
    co_return;
  }
  const int bonus = level->GetCoinBonusWhenClearWeek();
  if (engine::GameObject* coins = coinObject.get()) {
    // A bonus of 0 or less hides the coin object and leaves its text unchanged.
    coins->SetActive(bonus >= 1);
    if (bonus >= 1 && coinText) coinText->text = "+" + std::to_string(bonus);
  }

  const int week = level->currentWeek;
  const std::string nextId = LevelController::GetNextWeekIdCanUnlock(week);
  // The last week of a chain has no next id: no week to announce.
  const LevelController::SongList nextSongs =
      nextId.empty() ? LevelController::SongList{} : level->GetWeekSong(std::string_view(nextId));
  const bool tryWeek = level->IsTryWeek();
  // Nothing is announced when the next week is already unlocked, has no songs, or this week was
  // only tried. The progression still scrolls to the week, and the clear animation plays unless it
  // was a try.
  if (PlayerDataPrefs::IsWeekUnlocked(level->gameMode, nextId) || nextSongs.empty() || tryWeek) {
    if (weekProgressionUI) {
      weekProgressionUI->gameObject()->SetActive(true);
      co_await engine::WaitForSeconds(1.0f);
      if (weekProgressionUI) weekProgressionUI->ScrollToWeek(week, tryWeek ? 0.5f : 1.0f);
      if (!tryWeek) {
        co_await engine::WaitForSeconds(1.0f);
        if (weekProgressionUI) weekProgressionUI->PlayAnimClearWeek(week);
      }
    }
    isInfoShown = true;
    co_return;
  }

  PlayRevealSound();
  std::string names;
  // The separator goes in front of each name after the first: A, B and C give "A - B - C".
  for (const auto& song : nextSongs) names += (names.empty() ? "" : " - ") + song->songName;
  if (txtResult2) txtResult2->text = Highlighted(TextUtil::ToUpper(nextSongs.front()->singer)) + "\n" + names;
  SetShown(gUnlockWeek, true);
  if (!weekProgressionUI) {
    co_await engine::WaitForSeconds(0.5f);
    isInfoShown = true;
    co_return;
  }
  weekProgressionUI->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds(1.0f);
  if (weekProgressionUI) weekProgressionUI->ScrollToWeek(week, 0.5f);
  co_await engine::WaitForSeconds(1.0f);
  if (weekProgressionUI) weekProgressionUI->PlayAnimUnlockNextWeek();
  co_await engine::WaitForSeconds(0.5f);
  isInfoShown = true;
}

void KovraWeekClear::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtResult);
  map.Remap(gUnlockWeek);
  map.Remap(txtResult2);
  map.Remap(weekProgressionUI);
  map.Remap(coinObject);
  map.Remap(coinText);
  map.Remap(btnContinue);
}
