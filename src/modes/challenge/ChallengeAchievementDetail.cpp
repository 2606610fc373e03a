/*
 * Fills the panel for one achievement and carries a press on Play through to the challenge scene.
 * The path runs from OnPlayButtonClicked through an optional rewarded ad, an optional network
 * check and StartChallengeGame to the EnterGameCor coroutine, which may download the song and show
 * an interstitial before LoadChallengeScene. `starting_` spans all of these asynchronous steps: it
 * blocks a second press and Close, so a path that gives up has to call EndStart. Callbacks hold a
 * Ref to the panel and test it before use, because the panel may be gone when they run.
 */
#include "modes/challenge/ChallengeAchievementDetail.h"

#include <string>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "media/AudioManager2.h"
#include "online/AnalyticsHub.h"
#include "online/NetworkConnectionStatus.h"
#include "save/PlayerDataPrefs.h"
#include "ui/TabHeader.h"
#include "ui/ToastManager.h"
#include "util/DebugLog.h"
#include "util/SceneObjectUtil.h"

namespace {

void EndOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
}

std::shared_ptr<Song> SongOf(const std::string& songId) {
  LevelController* level = LevelController::ins.get();
  return level && !songId.empty() ? level->GetSong(songId) : nullptr;
}

}  // namespace

void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> owner,
                                      std::shared_ptr<ChallengeAchievement> achievement) {
  // With either argument missing the panel keeps its former content and visibility.
  if (!owner || !achievement) return;
  challenge = std::move(owner);
  // The song is looked up before the move two lines down, which leaves `achievement` empty.
  std::shared_ptr<Song> song = achievement->ListedSong();
  challengeAchievement = std::move(achievement);
  if (engine::Text* text = txtDescription.get()) text->text = challengeAchievement->Description();
  if (engine::Text* text = txtTitle.get()) text->text = challengeAchievement->Title();
  SetShown(adsIcon, challengeAchievement->IsGotOverByAds(challenge->id));
  gameObject()->SetActive(true);
  if (engine::Image* image = imgIcon.get()) image->sprite = song ? song->opCharacterIcon : nullptr;

  const std::vector<GameMode> modes = challengeAchievement->GameModes();
  // A tab is visible only if its mode is in the list. With modes {FreePlayNoteUp,
  // SkipstoneFreePlay}, two tabs are shown, FreePlayNoteUp becomes the chosen mode and its tab is
  // the one set active.
  auto allowed = [&modes](GameMode mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
  const std::pair<engine::Ref<TabHeader>*, GameMode> tabs[] = {{&noteDownButton, GameMode::FreePlay},
                                                               {&noteUpButton, GameMode::FreePlayNoteUp},
                                                               {&skipstoneButton, GameMode::SkipstoneFreePlay},
                                                               {&shootingGameButton, GameMode::FreePlayShottingGame}};
  for (const auto& [tab, mode] : tabs)
    if (TabHeader* header = tab->get()) header->gameObject()->SetActive(allowed(mode));
  LevelController* level = LevelController::ins.get();
  // front() is valid because GameModes returns FreePlay for an empty list. The mode must be stored
  // before the next loop, which compares each tab with it.
  if (level) level->gameModeChallenge = modes.front();
  for (const auto& [tab, mode] : tabs)
    if (TabHeader* header = tab->get()) header->setActive(level && level->gameModeChallenge == mode);

  const Difficulty difficulty = challengeAchievement->difficultMode;
  SetShown(gameDificultModeEasy, difficulty == Difficulty::easy);
  SetShown(gameDificultModeNormal, difficulty == Difficulty::normal);
  SetShown(gameDificultModeHard, difficulty == Difficulty::hard);
  SetShown(gameDificultModeHell, difficulty == Difficulty::hell);
}

void ChallengeAchievementDetail::SelectNoteDownMode() {
  if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = GameMode::FreePlay;
}
void ChallengeAchievementDetail::SelectNoteUpMode() {
  if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = GameMode::FreePlayNoteUp;
}
void ChallengeAchievementDetail::SelectSkipstoneMode() {
  if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = GameMode::SkipstoneFreePlay;
}
void ChallengeAchievementDetail::SelectShootingGameMode() {
  if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = GameMode::FreePlayShottingGame;
}

void ChallengeAchievementDetail::Close() {
  // Hiding is refused while a start is under way, as the remaining steps still run on this panel.
  if (!starting_) gameObject()->SetActive(false);
}

void ChallengeAchievementDetail::OnPlayButtonClicked() {
  if (starting_ || !challenge || !challengeAchievement) return;
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  // Checked before anything changes: StartGame would fall back to the
  // list's first song, and a mode without scene would strand the overlay.
  if (!SongOf(challengeAchievement->SongId())) {
    ShowToast(SceneController::kLoadAssetFailToast);
    return;
  }
  if (!engine::SceneRegistry::Has(LevelController::GetSceneGameChallengeName())) {
    engine::Log::Error(std::string(kNoSceneLog) + ToString(level->gameModeChallenge));
    return;
  }
  if (!challengeAchievement->IsGotOverByAds(challenge->id)) {
    PlayChallenge();
    return;
  }
  DebugLog::Log(kRequireAdsLog);
  // Set before the ad is requested, so a callback that fires at once can clear it again; set
  // afterwards, it would undo that EndStart and leave Play blocked.
  starting_ = true;
  engine::Ref<ChallengeAchievementDetail> self(this);
  // Shared by the ad's failure callback and the case without an ads manager. The log and toast do
  // not depend on the panel still existing.
  auto failed = [self] {
    engine::Log::Info(std::string(kNoAdsLog));
    ShowToast(kNoAdsToast);
    if (ChallengeAchievementDetail* panel = self.get()) panel->EndStart();
  };
  if (AdsManager* ads = AdsManager::ins.get()) {
    ads->ShowRewardedAd(
        [self] {
          if (ChallengeAchievementDetail* panel = self.get()) panel->OnPlayAdWatched();
        },
        failed,
        [self] {
          if (ChallengeAchievementDetail* panel = self.get()) panel->EndStart();
        },
        true);
  } else {
    failed();
  }
  AnalyticsHub::Instance().ChallengeEvent().OnWatchAdsToPlay(challenge->id, challengeAchievement->id);
}

void ChallengeAchievementDetail::OnPlayAdWatched() { PlayChallenge(); }

void ChallengeAchievementDetail::PlayChallenge() {
  // The path without a rewarded ad arrives here with the flag still false; after an ad it is
  // already true.
  starting_ = true;
  // Kept: the check and the start may run after another Show.
  const std::shared_ptr<BaseChallenge> owner = challenge;
  const std::shared_ptr<ChallengeAchievement> achievement = challengeAchievement;
  PlaySong(achievement);
  owner->SetPlaying(achievement);
}

void ChallengeAchievementDetail::PlaySong(const std::shared_ptr<ChallengeAchievement>& achievement) {
  if (GameConstants::networkCheckBeforePlay != 1) {
    StartChallengeGame(achievement);
    return;
  }
  engine::Ref<ChallengeAchievementDetail> self(this);
  // The achievement is captured by value, so the answer starts the one that was chosen even if the
  // panel has since been filled with another.
  NetworkConnectionStatus::Check([self, achievement](bool reachable) {
    ChallengeAchievementDetail* panel = self.get();
    if (!panel) return;
    if (reachable) {
      panel->StartChallengeGame(achievement);
      return;
    }
    ShowToast(kNetworkToast);
    panel->EndStart();
  });
}

void ChallengeAchievementDetail::StartChallengeGame(const std::shared_ptr<ChallengeAchievement>& achievement) {
  LevelController* level = LevelController::ins.get();
  if (!level || !achievement) {
    // Giving up here has to release the flag, or later presses on Play would be ignored.
    EndStart();
    return;
  }
  const std::string songId = achievement->SongId();
  level->gameDifficultMode = achievement->difficultMode;
  level->isSwapCharacter = false;
  // Difficulty and the swap flag are written before this call, so they are already in place when
  // the game state is set up.
  level->StartGame(GameMode::Challenge, songId, false);
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX("confirmMenu", "", -1);
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  // The id is a by-value parameter, so the coroutine keeps its own copy after this function
  // returns.
  StartCoroutine(EnterGameCor(songId));
  AnalyticsHub::Instance().ChallengeEvent().OnStartedChallenge(challenge ? challenge->id : std::string(), achievement->id);
}

engine::Routine ChallengeAchievementDetail::EnterGameCor(std::string songId) {
  // The song is resolved before the first wait, and the shared_ptr keeps it alive across the
  // suspensions. If none is found, the download step is skipped.
  std::shared_ptr<Song> song = SongOf(songId);
  co_await engine::WaitForSeconds(kEnterWaitSeconds);
  if (song && !song->isIncludeInBuild) {
    if (AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance())
      co_await delivery->CheckAndDownloadMap(song, true);
    // The instance is fetched again because the download may have suspended for long. IsLoaded
    // alone decides success; the download call itself gives no result here.
    AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    if (!delivery || !delivery->IsLoaded(*song)) {
      ShowDownloadFail(song);
      AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(SceneController::kDownloadFailEventPrefix) +
                                                          song->id);
      EndOverlay();
      EndStart();
      co_return;
    }
  }
  const bool rewarded = challenge && challengeAchievement && challengeAchievement->IsGotOverByAds(challenge->id);
  // The comparison is strict: if the threshold were 3, a play count of 2 would load the scene
  // directly and 3 would go to the interstitial, unless the achievement was passed by ad.
  if (PlayerDataPrefs::GetPlayGameCount() < GameConstants::TPGSCSA || rewarded) {
    LoadChallengeScene();
    co_return;
  }
  engine::Ref<ChallengeAchievementDetail> self(this);
  AdsManager::PassInterstitial(
      false,
      [self](bool shown) {
        if (ChallengeAchievementDetail* panel = self.get()) panel->OnInterstitialShown(shown);
      },
      [self] {
        if (ChallengeAchievementDetail* panel = self.get()) panel->OnInterstitialClosed();
      });
}

void ChallengeAchievementDetail::OnInterstitialShown(bool isShow) {
  // When an ad is shown, loading is left to OnInterstitialClosed; when none is shown, the scene
  // has to be loaded from here.
  if (!isShow) LoadChallengeScene();
}

void ChallengeAchievementDetail::OnInterstitialClosed() { LoadChallengeScene(); }

void ChallengeAchievementDetail::LoadChallengeScene() {
  const std::string scene = LevelController::GetSceneGameChallengeName();
  std::shared_ptr<engine::SceneLoadOperation> operation = engine::SceneManager::LoadSceneAsync(scene);
  // On success `starting_` stays true, so further presses are ignored until the scene changes. A
  // null operation counts as a failure, which ends the overlay and frees the panel.
  if (operation && !operation->failed()) return;
  engine::Log::Error(std::string(kNoSceneLog) + scene);
  EndOverlay();
  EndStart();
}

void ChallengeAchievementDetail::ShowDownloadFail(const std::shared_ptr<Song>& song) {
  if (!SceneController::ShowDownloadFail(song)) ShowToast(SceneController::kLoadAssetFailToast);
}

void ChallengeAchievementDetail::RemapReferences(const engine::CloneMap& map) {
  // Covers each Ref field of the panel; a new one needs its own line here. The challenge and
  // achievement are shared assets and are not remapped.
  map.Remap(txtDescription);
  map.Remap(txtTitle);
  map.Remap(adsIcon);
  map.Remap(imgIcon);
  map.Remap(noteDownButton);
  map.Remap(noteUpButton);
  map.Remap(skipstoneButton);
  map.Remap(shootingGameButton);
  map.Remap(gameDificultModeEasy);
  map.Remap(gameDificultModeNormal);
  map.Remap(gameDificultModeHard);
  map.Remap(gameDificultModeHell);
}
