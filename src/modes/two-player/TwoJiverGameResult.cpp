/*
 * Presents the outcome of a finished two-player battle step by step and runs the buttons that
 * follow it. Show picks which replay button is visible and starts ShowResultCor, which turns on
 * the verdict, both cards and the buttons with pauses between them. Both buttons lead to
 * StartReplay, one directly and the other after a rewarded ad, and its isReplaying_ flag lets a
 * single ReplayCor run per panel. Scores and names come from the match given to Show, while the
 * song is looked up through LevelController whenever it is needed.
 */
#include "modes/two-player/TwoJiverGameResult.h"

#include <utility>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/log/Log.h"
#include "hud/GameResultSceneController.h"
#include "media/AudioManager2.h"
#include "modes/two-player/BattlePlayer.h"
#include "modes/two-player/ITwoPlayerMatch.h"
#include "online/AnalyticsHub.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"
#include "util/DebugLog.h"
#include "util/SceneObjectUtil.h"
#include "util/UiHelper.h"

namespace {

constexpr GameMode kMode = GameMode::TwoJiver;

void PlaySound(std::string_view name) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(name));
}

// Null when there is no LevelController or it has no current song; both callers handle that case.
std::shared_ptr<Song> CurrentSong() {
  LevelController* level = LevelController::ins.get();
  return level ? level->GetCurrentSong() : nullptr;
}

// The debug text of a side; only the match's own players have one.
std::string Describe(const std::shared_ptr<IBattlePlayer>& player) {
  // The cast yields null for an empty pointer as well as for another IBattlePlayer type, so both
  // end in an empty text.
  auto* battlePlayer = dynamic_cast<const BattlePlayer*>(player.get());
  return battlePlayer ? battlePlayer->ToString() : std::string();
}

}  // namespace

// --- texts -----------------------------------------------------------------------

std::string TwoJiverGameResult::GameInformation(const IBattlePlayer& player) {
  return "Score: " + std::to_string(player.Score()) + "\nPerfect: " + std::to_string(player.PerfectCount()) +
         "\nGood: " + std::to_string(player.GoodCount()) + "\nCool: " + std::to_string(player.CoolCount()) +
         "\nBad: " + std::to_string(player.BadCount()) + "\nMiss: " + std::to_string(player.MissCount());
}

// A draw leaves the switch and takes the last return, as would any value outside the two wins. The
// winning side's player must be set, since its name is read directly.
std::string TwoJiverGameResult::Verdict(const ITwoPlayerMatch& match) {
  switch (match.Result()) {
    case BattleResult::FirstPlayerWin: return std::string(kWinPrefix) + match.FirstPlayer()->Name();
    case BattleResult::SecondPlayerWin: return std::string(kWinPrefix) + match.SecondPlayer()->Name();
    case BattleResult::Draw: break;
  }
  return std::string(kDrawText);
}

// --- the reveal ------------------------------------------------------------------

void TwoJiverGameResult::Show(std::shared_ptr<ITwoPlayerMatch> match) {
  if (match) {
    DebugLog::Log("FIRST PLAYER RESULT: " + Describe(match->FirstPlayer()));
    DebugLog::Log("SECOND PLAYER RESULT: " + Describe(match->SecondPlayer()));
  }
  const std::shared_ptr<Song> song = CurrentSong();
  // Without a current song there is nothing to unlock, so the plain Replay button is shown.
  const bool unlocked = !song || PlayerDataPrefs::IsSongUnlocked(kMode, *song);
  SetShown(btnReplay, unlocked);
  SetShown(btnUnlockAndReplay, !unlocked);
  gameObject()->SetActive(true);
  if (!match) {
    engine::Log::Error(kNoMatchError);
    SetShown(buttonContainer, true);
    return;
  }
  if (match->Result() != BattleResult::Draw) PlaySound(kCheerSound);
  // The move leaves this method's match empty, so every use of it has to come before this step.
  StartCoroutine(ShowResultCor(std::move(match)));
}

// The match is taken by value so that the coroutine's own frame shares ownership and keeps it
// alive across the waits, after Show has returned.
engine::Routine TwoJiverGameResult::ShowResultCor(std::shared_ptr<ITwoPlayerMatch> match) {
  const BattleResult result = match->Result();
  SetText(gameResult, Verdict(*match));
  if (engine::Text* verdict = gameResult.get()) verdict->gameObject()->SetActive(true);
  PlaySound(kRevealSound);
  co_await engine::WaitForSeconds(animTime);

  // The loser flag is the other side's win: SecondPlayerWin greys the first card, FirstPlayerWin
  // the second, and a draw neither.
  FillCard(*match->FirstPlayer(), result == BattleResult::SecondPlayerWin, firstPlayerIcon, txtFirstPlayerTag,
           firstPlayerGameInformation);
  SetShown(firstPlayerContainer, true);
  PlaySound(kRevealSound);
  co_await engine::WaitForSeconds(animTime);

  FillCard(*match->SecondPlayer(), result == BattleResult::FirstPlayerWin, secondPlayerIcon, txtSecondPlayerTag,
           secondPlayerGameInformation);
  SetShown(secondPlayerContainer, true);
  PlaySound(kRevealSound);
  co_await engine::WaitForSeconds(animTime);

  SetShown(buttonContainer, true);
  PlaySound(kRevealSound);
}

void TwoJiverGameResult::FillCard(const IBattlePlayer& player, bool isLoser, const engine::Ref<engine::Image>& icon,
                                  const engine::Ref<engine::Text>& tag, const engine::Ref<engine::Text>& information) {
  if (engine::Image* image = icon.get()) {
    image->sprite = player.Avatar();
    image->color = isLoser ? kLoserTint : engine::Color::White();
    // Fitting works from the image's sprite, so it has to follow the assignment above.
    UiHelper::FitHeightToSprite(*image);
  }
  SetText(tag, player.Tag());
  SetText(information, GameInformation(player));
}

// --- buttons ---------------------------------------------------------------------

void TwoJiverGameResult::OnClickBtnReplay() { StartReplay(); }

void TwoJiverGameResult::StartReplay() {
  // Nothing here clears the flag again, so the first accepted replay is final for this panel.
  if (isReplaying_) return;
  isReplaying_ = true;
  StartCoroutine(ReplayCor());
}

engine::Routine TwoJiverGameResult::ReplayCor() {
  if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->StartLoadNextLevel();
  co_await engine::WaitForSeconds(kReplayDelaySeconds);
  // The controller is looked up again because it may have gone away during the wait; a pointer
  // kept from before could dangle.
  if (GameResultSceneController* scene = GameResultSceneController::ins.get()) scene->ReplayLevel();
}

void TwoJiverGameResult::OnClickBtnUnlockAndReplay() {
  const std::shared_ptr<Song> song = CurrentSong();
  AdsManager* ads = AdsManager::ins.get();
  const auto onFail = [] {
    engine::Log::Info(kNoAdsLog);
    ShowToast(kNoAdsToast);
  };
  if (!song || !ads) {
    onFail();
    return;
  }
  // The ad can finish after the panel is gone. The callback therefore holds a Ref to the panel and
  // shares the song, so progress is still saved and only the replay is dropped.
  engine::Ref<TwoJiverGameResult> self(this);
  ads->ShowRewardedAd(
      [self, song] {
        const int watched = PlayerDataPrefs::GetSongAdsWatched(kMode, song->id) + 1;
        PlayerDataPrefs::SetSongAdsWatched(kMode, song->id, watched);
        const int cost = song->IsOnline ? song->costAds : GameConstants::NATUSONG;
        // With a cost of 3, the first two ads leave 2 and 1 and only store the count; the third
        // leaves 0 and unlocks the song. Using <= also unlocks when the stored count is already
        // past the cost.
        if (cost - watched <= 0) {
          PlayerDataPrefs::SetSongUnlocked(kMode, song->id, 1);
          GameStatic::setLastSongsUnlock(song->id);
          GameStatic::countTotalNumberSongUnlock();
          ShowToast(kUnlockSuccessToast);
        }
        AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kWatchAdsEventPrefix) + song->id);
        if (TwoJiverGameResult* panel = self.get()) panel->StartReplay();
      },
      onFail, {}, true);
}

// Covers each Ref field of the panel, so a newly added Ref needs its own line here.
void TwoJiverGameResult::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gameResult);
  map.Remap(firstPlayerContainer);
  map.Remap(secondPlayerContainer);
  map.Remap(firstPlayerIcon);
  map.Remap(secondPlayerIcon);
  map.Remap(txtFirstPlayerTag);
  map.Remap(txtSecondPlayerTag);
  map.Remap(firstPlayerGameInformation);
  map.Remap(secondPlayerGameInformation);
  map.Remap(buttonContainer);
  map.Remap(btnReplay);
  map.Remap(btnUnlockAndReplay);
  map.Remap(title);
}
