/*
 * Drives the result panel along two separate paths. OnEnable starts the coroutine that writes the
 * text, while Start sets up the banner and picks the visible buttons from the outcome in
 * DataTransaction, the game mode and the current and next songs of LevelController. The unlock
 * buttons record ads, coins and unlocks in PlayerDataPrefs and then continue to a replay or the
 * next song through GameResultSceneController, which also holds the flag that blocks a second
 * replay press.
 */
#include "hud/KovraGameResult.h"

#include <algorithm>
#include <utility>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdsManager.h"
#include "app/GameConstants.h"
#include "app/GameMode.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "engine/services/StoreReview.h"
#include "engine/time/Time.h"
#include "hud/DataTransaction.h"
#include "hud/GameOverController.h"
#include "hud/GameResultSceneController.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "rewards/coins/PlayerInfoController.h"
#include "save/PlayerDataPrefs.h"
#include "ui/ToastManager.h"
#include "util/SceneObjectUtil.h"
#include "util/TextUtil.h"

namespace {

// Unlocks and watched ads are read and written under this mode, so the lookups must agree on it;
// without a level controller it counts as free play.
GameMode CurrentMode() {
  LevelController* level = LevelController::ins.get();
  return level ? level->gameMode : GameMode::FreePlay;
}

// Decides which button layout UpdateButtons uses. A new free-play mode has to be listed here, or
// it falls to the default and gets the layout without unlock buttons.
bool IsFreePlayFamily(GameMode mode) {
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::SkipstoneFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::FreePlayNoteUp:
    case GameMode::FreePlayLandscape:
    case GameMode::FreePlayNoteUpLandscape: return true;
    default: return false;
  }
}

}  // namespace

// --- the lines -------------------------------------------------------------------

std::string KovraGameResult::SongLine(const Song& song, std::string_view difficulty) {
  return song.singer + " - " + song.songName + " - " + std::string(difficulty);
}

std::string KovraGameResult::ScoreLine(int score, int best) {
  return "\nScore:" + TextUtil::FormatScore(score) + " - <color=#FBEF73>High score: " + TextUtil::FormatScore(best) +
         "</color>";
}

std::string KovraGameResult::CountsLine(int perfect, int good, int cool, int bad, int misses, float accuracy) {
  return "\n<color=#43FFED>Perfect:" + std::to_string(perfect) + "</color> - <color=#44FF46>Good:" +
         std::to_string(good) + "</color> - Cool:" + std::to_string(cool) + " - <color=#B3B3B3>Bad:" +
         std::to_string(bad) + "</color> - <color=#FF5F5F>Misses:" + std::to_string(misses) +
         "</color> - Accuracy:" + TextUtil::ShortestText(accuracy) + "%";
}

std::string KovraGameResult::TopLine(int topPercent) {
  return "\n<color=#4BCEFF>Top " + std::to_string(topPercent) + "% player</color>";
}

// --- prices ----------------------------------------------------------------------

int KovraGameResult::AdPrice(const Song& song) { return song.IsOnline ? song.costAds : GameConstants::NATUSONG; }

int KovraGameResult::AdsRemaining(const Song& song) {
  // A song unlocked by its own data needs no ads, whatever the saved count says. Otherwise a price
  // of 3 with one ad watched leaves 2, which the button shows as "x2".
  if (song.unlock) return 0;
  return AdPrice(song) - PlayerDataPrefs::GetSongAdsWatched(CurrentMode(), song.id);
}

int KovraGameResult::CoinPrice(const Song& song) { return std::max(0, song.GetUnlockCoinCost()); }

// --- first frame and layout ------------------------------------------------------

void KovraGameResult::Start() {
  LevelController* level = LevelController::ins.get();
  std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
  if (song) {
    auto weekSongs = level->GetWeekSong(song->week);
    // An empty week falls back to the current song, so front() is not called on an empty list.
    // weekSongs has to outlive `first`, which may refer to a song it holds.
    const Song& first = weekSongs.empty() ? *song : *weekSongs.front();
    if (BannerAds* bannerAds = banner.get()) {
      // The id goes in before the activation, so whatever the banner does on waking already sees
      // it.
      bannerAds->id = std::string(kBannerPrefix) + first.singer;
      bannerAds->gameObject()->SetActive(true);
    }
    if (first.id != kTutorialSongId) engine::StoreReview::RequestReview();
  }
  if (AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance())
    appOpen->lastTimeShowAppOpenAd = engine::Time::realtimeSinceStartup();
  UpdateButtons();
  GameOverController::PostStoryScore();
}

void KovraGameResult::UpdateButtons() {
  const bool won = DataTransaction::Instance()->IsWin();
  const GameMode mode = CurrentMode();
  // Outside free play there is nothing to unlock: a win offers only next, a loss offers home and
  // replay.
  if (!IsFreePlayFamily(mode)) {
    SetShown(btnHome, !won);
    SetShown(btnReplay, !won);
    SetShown(btnNext, won);
    SetShown(btnUnlockAndNext, false);
    SetShown(btnUnlockAndReplay, false);
    SetShown(btnUnlockByCoinAndNext, false);
    return;
  }
  SetShown(btnHome, true);
  LevelController* level = LevelController::ins.get();
  std::shared_ptr<Song> current = level ? level->GetCurrentSong() : nullptr;
  // A missing song counts as unlocked, which also guarantees that `current` is set where it is
  // dereferenced for the ad count.
  const bool currentUnlocked = !current || PlayerDataPrefs::IsSongUnlocked(mode, *current);
  SetShown(btnReplay, currentUnlocked);
  SetShown(btnUnlockAndReplay, !currentUnlocked);
  if (!currentUnlocked) SetText(txtNumAdsRemainCurrentSong, "x" + std::to_string(AdsRemaining(*current)));

  // Testing `level` here lets GetNextSong be called below without another check.
  if (!won || !level || level->isCustomSong) {
    SetShown(btnNext, false);
    SetShown(btnUnlockAndNext, false);
    return;
  }
  std::shared_ptr<Song> next = level->GetNextSong();
  // A locked next song replaces the plain next button with the ways its type allows: BY_ADS shows
  // the ad button, BY_COIN the coin button, ALL both. Both price texts are filled in either way.
  if (next && !PlayerDataPrefs::IsSongUnlocked(mode, *next)) {
    const SongUnlockType type = next->unlockType;
    SetShown(btnNext, false);
    SetShown(btnUnlockAndNext, type == SongUnlockType::ALL || type == SongUnlockType::BY_ADS);
    SetShown(btnUnlockByCoinAndNext, type == SongUnlockType::ALL || type == SongUnlockType::BY_COIN);
    SetText(txtNumAdsRemainNextSong, "x" + std::to_string(AdsRemaining(*next)));
    SetText(txtNumCoinNeedNextSong, std::to_string(CoinPrice(*next)));
    return;
  }
  // Reached when the next song is unlocked, and also when there is no next song; the plain next
  // button shows in both cases.
  SetShown(btnNext, true);
  SetShown(btnUnlockAndNext, false);
  SetShown(btnUnlockByCoinAndNext, false);
}

// --- the reveal ------------------------------------------------------------------

void KovraGameResult::OnEnable() {
  if (!isFinished) StartCoroutine(ShowResultCor());
}

engine::Routine KovraGameResult::ShowResultCor() {
  LevelController* level = LevelController::ins.get();
  DataTransaction* handOver = DataTransaction::Instance();
  std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
  // Leaves isFinished false, so the next enable tries the reveal again.
  if (!song || !handOver) co_return;
  const int score = level->currentScore;
  const int best = level->GetHighScore(score, song->id);
  // The texts are built before the first wait, so later changes to the score or counts do not
  // alter a reveal that is under way.
  const std::string lines[] = {
      SongLine(*song, ToString(level->gameDifficultMode)),
      ScoreLine(score, best),
      CountsLine(handOver->perfectCount, handOver->goodCount, handOver->coolCount, handOver->badCount,
                 handOver->missCount, handOver->gameAccuracy),
      TopLine(handOver->topPercent),
  };
  // The top line comes last, so a shorter count is enough to drop it: 90 percent shows four lines,
  // 91 shows three.
  const size_t shownLines = handOver->topPercent <= kTopLineMaxPercent ? 4 : 3;

  SetText(gameResultText, std::string(handOver->IsWin() ? kVictoryCaption : kLoseCaption));
  if (coinObject) {
    const bool hasBonus = handOver->coinBonus >= 1;
    coinObject->SetActive(hasBonus);
    if (hasBonus) SetText(coinText, "+" + std::to_string(handOver->coinBonus));
  }
  // Lines are appended below, so a restarted reveal must first clear what an interrupted one left
  // behind.
  SetText(txtResult, "");
  // With this wait, four lines appear after 1, 2, 3 and 4 seconds, and the reveal ends after 5.
  co_await engine::WaitForSeconds(kLineSeconds);
  for (size_t i = 0; i < shownLines; ++i) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::string(kRevealSound));
    // Fetched anew for each line, since the text object may be gone after a wait.
    if (engine::Text* text = txtResult.get()) text->text += lines[i];
    co_await engine::WaitForSeconds(kLineSeconds);
  }
  // Set only after the last line's wait, so a reveal cut short at any point does not count as
  // done.
  isFinished = true;
}

// --- buttons ---------------------------------------------------------------------

void KovraGameResult::OnClickBtnHome() {
  LevelController* level = LevelController::ins.get();
  if (level && level->isCustomSong) level->ResetCustomSong();
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->OnBtnHomeClick();
}

void KovraGameResult::OnClickBtnNext() {
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->OnBtnNextClick();
}

void KovraGameResult::OnClickBtnReplay() {
  GameResultSceneController* result = GameResultSceneController::ins.get();
  // The flag lives on the scene controller and StartReplay sets it, so a replay begun by the ad
  // button also disables this one.
  if (!result || result->isReplayPress) return;
  StartReplay();
}

void KovraGameResult::StartReplay() {
  StartCoroutine(ReplayWithDelay());
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->isReplayPress = true;
}

engine::Routine KovraGameResult::ReplayWithDelay() {
  // The load starts before the wait, which gives it that second to progress before ReplayLevel is
  // called.
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->StartLoadNextLevel();
  co_await engine::WaitForSeconds(kLineSeconds);
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->ReplayLevel();
}

void KovraGameResult::OnClickBtnUnlockAndReplay() {
  LevelController* level = LevelController::ins.get();
  // Both ad buttons share UnlockByAd; the flag decides whether the player then replays or moves on
  // to the next song.
  if (level) UnlockByAd(level->GetCurrentSong(), true);
}

void KovraGameResult::OnClickBtnUnlockAndNext() {
  LevelController* level = LevelController::ins.get();
  if (level) UnlockByAd(level->GetNextSong(), false);
}

// Ad and coin unlocks both end here. Nothing is charged or checked, so the caller must have
// settled the price first.
void KovraGameResult::MarkUnlocked(const Song& song) {
  PlayerDataPrefs::SetSongUnlocked(CurrentMode(), song.id, 1);
  if (GameStatic* statics = GameStatic::ins.get()) {
    statics->setLastSongsUnlock(song.id);
    statics->countTotalNumberSongUnlock();
  }
  ShowToast(kUnlockSuccessToast);
}

void KovraGameResult::UnlockByAd(std::shared_ptr<Song> song, bool replay) {
  AdsManager* ads = AdsManager::ins.get();
  if (!song || !ads) {
    ShowToast(kNoAdsToast);
    return;
  }
  // The panel may be destroyed while the ad is showing, so the callback keeps a Ref and tests it;
  // the captured shared_ptr keeps the song alive.
  engine::Ref<KovraGameResult> self(this);
  ads->ShowRewardedAd(
      [self, song, replay] {
        const GameMode mode = CurrentMode();
        const int watched = PlayerDataPrefs::GetSongAdsWatched(mode, song->id);
        PlayerDataPrefs::SetSongAdsWatched(mode, song->id, watched + 1);
        // `watched` is the count before this ad, hence the extra 1. At a price of 3 with one ad
        // watched, 3 - 1 - 1 = 1 keeps the song locked; the next ad gives 3 - 2 - 1 = 0 and
        // unlocks it.
        if (AdPrice(*song) - watched - 1 <= 0) MarkUnlocked(*song);
        AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kWatchAdsEventPrefix) + song->id);
        KovraGameResult* panel = self.get();
        GameResultSceneController* result = GameResultSceneController::ins.get();
        // A replay runs as a coroutine on the panel and so needs it alive; moving on needs only
        // the scene controller.
        if (replay) {
          if (panel) panel->StartReplay();
        } else if (result) {
          result->NextLevel();
        }
      },
      [] { ShowToast(kNoAdsToast); }, {}, true);
}

void KovraGameResult::OnClickButtonUnlockByCoinAndNext() {
  LevelController* level = LevelController::ins.get();
  std::shared_ptr<Song> next = level ? level->GetNextSong() : nullptr;
  if (!next) return;
  // Kept in a local so that the amount tested is the amount spent.
  const int price = CoinPrice(*next);
  if (PlayerDataPrefs::GetCoin() < price) {
    ShowToast(kNotEnoughCoinToast);
    return;
  }
  // Spending comes before the refresh, which would otherwise run on the old balance.
  PlayerDataPrefs::SpendCoin(price);
  PlayerInfoController::Refresh();
  MarkUnlocked(*next);
  if (GameResultSceneController* result = GameResultSceneController::ins.get()) result->NextLevel();
}

// A copied panel must point at its own children. A new Ref to a scene object has to be added here,
// or the copy would go on changing the original's.
void KovraGameResult::RemapReferences(const engine::CloneMap& map) {
  map.Remap(txtResult);
  map.Remap(banner);
  map.Remap(btnHome);
  map.Remap(btnNext);
  map.Remap(btnUnlockAndNext);
  map.Remap(btnReplay);
  map.Remap(btnUnlockAndReplay);
  map.Remap(btnUnlockByCoinAndNext);
  map.Remap(txtNumAdsRemainCurrentSong);
  map.Remap(txtNumAdsRemainNextSong);
  map.Remap(txtNumCoinNeedNextSong);
  map.Remap(gameResultText);
  map.Remap(coinObject);
  map.Remap(coinText);
}
