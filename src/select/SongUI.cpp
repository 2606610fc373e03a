/*
 * Fills a song row and carries its buttons through to a started game or a stored unlock. Filling
 * records the song and its id first and derives the texts, stars and lock display from the same
 * call; the actions read that state later. Play, ad unlock and coin unlock hand their next step as
 * a callback to one download routine, which runs it only when the song is in the build or loaded.
 * Starting a game writes the choices into LevelController before the entry routine is started. Ad
 * rewards work on a snapshot of song id, mode and ad price, because the row can be refilled while
 * the ad runs.
 */
#include "select/SongUI.h"

#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "app/LevelController.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "media/AudioManager2.h"
#include "modes/freeplay/SongOptionPopup.h"
#include "online/AnalyticsHub.h"
#include "online/NetworkConnectionStatus.h"
#include "rewards/coins/PlayerInfoController.h"
#include "save/PlayerDataPrefs.h"
#include "select/HighScore.h"
#include "select/ListSongController.h"
#include "select/SelectGameNoteDirection.h"
#include "select/SelectMode.h"
#include "select/SongDiscAvatar.h"
#include "select/SongGameEntry.h"
#include "select/SwapCharacterSelect.h"
#include "ui/TabHeader.h"
#include "ui/ToastManager.h"
#include "util/SceneObjectUtil.h"

namespace {

// The prefixes passed in end with a colon, so "FreePlay:PlaySong:" and the id "abc" give
// "FreePlay:PlaySong:abc".
void DesignEvent(std::string_view prefix, const std::string& id) {
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(prefix) + id);
}

}  // namespace

// Tests `isLoading` first, so it can be called on paths that never raised the overlay, such as a
// coin unlock of a song in the build.
void SongUI::EndOverlayIfUp() {
  SceneLoading* overlay = SceneLoading::Instance();
  if (overlay && overlay->isLoading()) overlay->EndLoading();
}

// --- filling -----------------------------------------------------------------------

SongUI::LockState SongUI::SongLockState(GameMode mode, const Song& song) {
  LockState state;
  // An online song with costAds 0 is open without any stored key. An offline song always goes by
  // PlayerDataPrefs, whatever its costAds says.
  state.unlocked = (song.IsOnline && song.costAds == 0) || PlayerDataPrefs::IsSongUnlocked(mode, song);
  state.adsNeeded = song.IsOnline ? song.costAds : GameConstants::NATUSONG;
  // An online song with costAds 3 and one ad watched has 2 left; after four watched ads the result
  // is -1, so callers must treat 0 and below alike.
  state.adsLeft = song.unlock ? 0 : state.adsNeeded - PlayerDataPrefs::GetSongAdsWatched(mode, song.id);
  return state;
}

void SongUI::FillTexts(const std::string& indexText, const std::string& songName, const std::string& singer) {
  SetText(indexTxt, indexText);
  SetText(songNameTxt, songName);
  SetText(singerTxt, singer);
}

void SongUI::ShowStars(int count) {
  // A count of 2 shows the stars at index 0 and 1 and hides the rest. Zero or less hides them all,
  // and a count above the vector's size shows them all.
  for (size_t i = 0; i < Stars.size(); ++i) SetShown(Stars[i], static_cast<int>(i) < count);
}

void SongUI::SetInfo(const std::string& indexText, const std::shared_ptr<Song>& shownSong, int stars,
                     int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  // `song` must be set before SetUnlockState runs, which reads the unlock type and coin price from
  // it. A null song gives an empty id and empty texts.
  song = shownSong;
  songID = song ? song->id : std::string();
  FillTexts(indexText, song ? song->songName : std::string(), song ? song->singer : std::string());
  ShowStars(stars);
  if (TabHeader* favourite = favoriteStar.get()) favourite->setActive(isFavorite);
  SetUnlockState(isUnlocked, numAdsRemain);
  totalNumAdsToUnlock = totalAds;
  // The label is looked up by its path on each fill instead of being held in a Ref, so it has no
  // entry in RemapReferences. A row without that child skips the step.
  if (engine::Transform* label = transform()->Find(kHighScorePath))
    if (HighScore* highScore = label->gameObject()->GetComponent<HighScore>()) highScore->RefreshInfo(gameMode, songID);
  if (SwapCharacterSelect* swap = swapCharacterSelect.get()) swap->Init(song);
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->Init(song, this);
}

void SongUI::SetInfo(const std::string& indexText, const std::string& songName, const std::string& singer, int stars,
                     const std::string& songId, int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  songID = songId;
  FillTexts(indexText, songName, singer);
  ShowStars(stars);
  if (TabHeader* favourite = favoriteStar.get()) favourite->setActive(isFavorite);
  SetUnlockState(isUnlocked, numAdsRemain);
  totalNumAdsToUnlock = totalAds;
}

void SongUI::updateInfo(std::shared_ptr<Song> newSong) {
  song = std::move(newSong);
  songID = song ? song->id : std::string();
  SetText(songNameTxt, song ? song->songName : std::string());
  if (singerTxt) SetText(singerTxt, song ? song->singer : std::string());
  engine::Image* image = avatar.get();
  SongDiscAvatar* discs = SongDiscAvatar::ins.get();
  if (!image || !discs) return;
  if (std::shared_ptr<engine::Sprite> picture = discs->getAvatar(songID)) image->sprite = std::move(picture);
}

void SongUI::SetVoteNumber(int count) {
  SetText(numVoteTxt, std::to_string(count) + std::string(kVoteSuffix));
  if (engine::Text* rank = rankText.get()) rank->gameObject()->SetActive(false);
}

void SongUI::SetUnlockState(bool isUnlocked, int numAdsRemain) {
  SetShown(unlockGroup, isUnlocked);
  SetShown(iconLock, !isUnlocked);
  if (TabHeader* favourite = favoriteStar.get()) favourite->gameObject()->SetActive(isUnlocked);
  const size_t colour = isUnlocked ? 1 : 0;
  // The size check lets a template list fewer than two colours: an index without an entry leaves
  // the background as it is.
  if (engine::Image* background = mainBackground.get(); background && colour < backgroundColor.size())
    background->color = backgroundColor[colour];
  if (engine::Image* header = tabHeader.get()) header->gameObject()->SetActive(isUnlocked);
  SetText(guildText, std::string(kDifficultText));

  bool showAds = false;
  bool showCoins = false;
  // Both flags stay false for an unlocked row or one without a song. `showCoins` therefore implies
  // a non-null `song`, which the price lookup below depends on.
  if (!isUnlocked && song) {
    const SongUnlockType type = song->unlockType;
    showAds = type == SongUnlockType::ALL || type == SongUnlockType::BY_ADS;
    showCoins = type == SongUnlockType::ALL || type == SongUnlockType::BY_COIN;
  }
  SetShown(unlockButton, showAds);
  if (showAds) SetText(numAdsRemainText, "x" + std::to_string(numAdsRemain));
  SetShown(unlockByCoinObject, showCoins);
  if (showCoins) SetText(numCoinNeedText, std::to_string(song->GetUnlockCoinCost()));
  SetShown(songOption, isUnlocked);
}

// Reads the stars again by `songID` alone, without the mode, and so replaces the count the last
// fill showed.
void SongUI::OnEnable() { ShowStars(GameStatic::getHighScoreStar(songID)); }

// --- download before an action ---------------------------------------------------

engine::Routine SongUI::CheckAndDownloadMapData(std::function<void()> followUp) {
  // The local shared_ptr keeps the requested song alive across the wait, so the loaded check and
  // the failure event concern that song even if the row is refilled meanwhile.
  std::shared_ptr<Song> target = song;
  if (!target) co_return;
  if (target->isIncludeInBuild) {
    if (followUp) followUp();
    co_return;
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  if (AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance())
    co_await delivery->CheckAndDownloadMap(target, true);
  // Looked up again because the pointer from before the wait may no longer be valid. With no
  // delivery object the code falls through to the failure path.
  AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
  if (delivery && delivery->IsLoaded(*target)) {
    if (followUp) followUp();
    // Asked after the follow-up has run. The base class answers false, so a follow-up that starts
    // no game has to end the overlay itself, as the coin unlock does.
    if (EndLoadingAfterDownload()) EndOverlayIfUp();
    co_return;
  }
  ShowDownloadFail(target);
  DesignEvent(SceneController::kDownloadFailEventPrefix, target->id);
  EndOverlayIfUp();
}

void SongUI::ShowDownloadFail(const std::shared_ptr<Song>& failed) {
  if (!SceneController::ShowDownloadFail(failed)) ShowToast(SceneController::kLoadAssetFailToast);
}

// --- play ----------------------------------------------------------------------------

void SongUI::Play() {
  engine::Ref<SongUI> self(this);
  StartCoroutine(CheckAndDownloadMapData([self] {
    if (SongUI* cell = self.get()) cell->PlaySong();
  }));
}

void SongUI::PlaySong() {
  if (!song) {
    engine::Log::Error("Song :: " + songID + " undefined!!!");
    return;
  }
  CheckNetworkAndPlay();
}

void SongUI::CheckNetworkAndPlay() {
  // Only the value 1 turns the check on; any other value starts the song directly.
  if (GameConstants::networkCheckBeforePlay != 1) {
    StartSong();
    return;
  }
  engine::Ref<SongUI> self(this);
  NetworkConnectionStatus::Check([self](bool reachable) {
    SongUI* cell = self.get();
    if (!cell) return;
    if (reachable) {
      cell->StartSong();
      return;
    }
    // A download may have left the overlay up for the game that now does not come.
    EndOverlayIfUp();
    ShowToast(kNetworkToast);
  });
}

void SongUI::StartSong() {
  // A song without a note-up chart is played falling, whatever the chooser still holds.
  const SelectGameNoteDirection* direction = selectGameNoteDirection.get();
  // A missing song or chooser also yields FreePlay here; the missing song is then turned away in
  // EnterGameAs.
  const bool noteUp = song && direction && song->hasNoteUpMode && direction->noteDirection != NoteDirection::UP_TO_DOWN;
  EnterGameAs(noteUp ? GameMode::FreePlayNoteUp : GameMode::FreePlay, kPlayEventPrefix);
}

void SongUI::EnterGameAs(GameMode mode, std::string_view playEvent) {
  LevelController* level = LevelController::ins.get();
  if (!level || !song) {
    engine::Log::Error("SongUI: no play state to start " + songID + " in");
    return;
  }
  if (SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  const SwapCharacterSelect* swap = swapCharacterSelect.get();
  // Written even without a chooser, so a swap left in the play state by an earlier game is
  // cleared.
  level->isSwapCharacter = swap && swap->isSwapCharacter;
  level->ResetCustomSong();
  level->StartGame(mode, songID, false);
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX(std::string(SceneController::kConfirmSound), "", -1);
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  StartCoroutine(EnterGameCor());
  // Sent once the entry routine has been started, so it records the attempt to play, not a
  // finished scene load.
  DesignEvent(playEvent, songID);
}

// Not a coroutine itself: it builds the callback at once and returns the routine of SongGameEntry.
// The callback goes through the virtual LoadGameScene, so a derived cell can load its own scene.
engine::Routine SongUI::EnterGameCor() {
  engine::Ref<SongUI> self(this);
  return SongGameEntry::EnterGameCor([self] {
    if (SongUI* cell = self.get()) cell->LoadGameScene();
  });
}

void SongUI::LoadGameScene() { StartCoroutine(SongGameEntry::LoadSceneWithProgress(LevelController::GetSceneGameName())); }

// --- unlocks ---------------------------------------------------------------------------

void SongUI::viewAdsToUnlock() {
  engine::Ref<SongUI> self(this);
  // The download comes before the ad because the reward leads straight to PlaySong, which fetches
  // nothing itself.
  StartCoroutine(CheckAndDownloadMapData([self] {
    if (SongUI* cell = self.get()) cell->_viewAdsToUnlock();
  }));
}

void SongUI::_viewAdsToUnlock() {
  if (GameConstants::unlockWithoutAds) {
    OnUnlockWithoutAd();
    return;
  }
  ShowUnlockAd(kWatchAdsEventPrefix);
}

void SongUI::ShowUnlockAd(std::string_view watchAdsEvent, bool endOverlayOnSkip) {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    SongGameEntry::NoAdsAvailable();
    return;
  }
  engine::Ref<SongUI> self(this);
  // The target and the event name are copied into the reward callback now. The event becomes a
  // std::string because the callback may run long after the caller's view has ended.
  ads->ShowRewardedAd(
      [self, target = ShownTarget(), event = std::string(watchAdsEvent)] {
        OnUnlockAdRewarded(self.get(), target, event);
      },
      [] { SongGameEntry::NoAdsAvailable(); }, endOverlayOnSkip ? std::function<void()>(EndOverlayIfUp) : nullptr,
      true);
}

SongUI::AdUnlockTarget SongUI::ShownTarget() const { return {song, songID, gameMode, totalNumAdsToUnlock}; }

// With 3 ads needed and 1 stored, this stores 2 and returns 1; the next call stores 3 and returns
// 0. The result is not clamped.
int SongUI::CountWatchedAd(const AdUnlockTarget& target) {
  const int watched = PlayerDataPrefs::GetSongAdsWatched(target.mode, target.songId) + 1;
  PlayerDataPrefs::SetSongAdsWatched(target.mode, target.songId, watched);
  return target.totalAds - watched;
}

// The unlock key is stored per mode, while the last-unlocked song and the total count are updated
// without one.
void SongUI::StoreUnlock(const AdUnlockTarget& target) {
  PlayerDataPrefs::SetSongUnlocked(target.mode, target.songId, 1);
  GameStatic::setLastSongsUnlock(target.songId);
  GameStatic::countTotalNumberSongUnlock();
}

// Static, with a `cell` that may be null: the count and the unlock are written from the target
// alone, and the row is touched only afterwards. The event is sent in either case.
void SongUI::OnUnlockAdRewarded(SongUI* cell, const AdUnlockTarget& target, std::string_view watchAdsEvent) {
  const int remain = CountWatchedAd(target);
  if (remain <= 0) {
    StoreUnlock(target);
    ShowToast(kUnlockSuccessToast);
  }
  // A recycled row showing another song by now is left as it is.
  if (cell && cell->songID == target.songId && cell->gameMode == target.mode) {
    cell->SetUnlockState(remain <= 0, remain);
    cell->PlaySong();
  }
  DesignEvent(watchAdsEvent, target.songId);
}

// No wait lies between taking the target and using it, so the row needs no check that it still
// shows the same song.
void SongUI::OnUnlockWithoutAd() {
  const AdUnlockTarget target = ShownTarget();
  const int remain = CountWatchedAd(target);
  if (remain > 0) {
    SetUnlockState(false, remain);
    PlaySong();
    return;
  }
  StoreUnlock(target);
  SetUnlockState(true, 0);
  GameStatic* statics = GameStatic::ins.get();
  // The reload comes after StoreUnlock so that the list is rebuilt with the unlock already stored.
  if (ListSongController* list = statics ? statics->listSongController.get() : nullptr)
    list->loadListSong(list->currentTab, true);
}

void SongUI::OnClickUnlockByCoin() {
  if (!song) return;
  // The price is captured by the callback, so the amount spent is the amount compared here. A
  // balance equal to the price is enough: for a price of 100, 100 coins pass and 99 give the
  // toast.
  const int price = song->GetUnlockCoinCost();
  if (PlayerDataPrefs::GetCoin() < price) {
    ShowToast(kNotEnoughCoinToast);
    return;
  }
  engine::Ref<SongUI> self(this);
  StartCoroutine(CheckAndDownloadMapData([self, price] {
    SongUI* cell = self.get();
    if (!cell) return;
    PlayerDataPrefs::SetSongUnlocked(cell->gameMode, cell->songID, 1);
    PlayerDataPrefs::SpendCoin(price);
    PlayerInfoController::Refresh();
    GameStatic::setLastSongsUnlock(cell->songID);
    GameStatic::countTotalNumberSongUnlock();
    cell->SetUnlockState(true, 0);
    ShowToast(kUnlockSuccessToast);
    // No game follows a coin unlock, so an overlay raised for the download has to be taken down
    // here.
    EndOverlayIfUp();
  }));
}

// --- favourite and options ---------------------------------------------------------------

void SongUI::ToggleFavorite(GameMode mode) {
  // The new value comes from the stored flag, not from the mark on screen, so the mark falls in
  // line with the store even if it showed something else.
  const bool favourite = !PlayerDataPrefs::IsFavoriteSong(mode, songID);
  if (TabHeader* mark = favoriteStar.get()) mark->setActive(favourite);
  PlayerDataPrefs::SetFavoriteSong(mode, songID, favourite ? 1 : 0);
}

void SongUI::toggleLikeSong() { ToggleFavorite(gameMode); }

void SongUI::OnClickCustomSongOptionPopup() {
  if (SongOptionPopup* popup = SongOptionPopup::ins.get()) popup->Show(song, gameMode);
}

// Each Ref set on the template needs a line here, and a newly added one must be listed too. The
// stars sit in a vector and are remapped one by one.
void SongUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(indexTxt);
  map.Remap(songNameTxt);
  map.Remap(singerTxt);
  map.Remap(numVoteTxt);
  map.Remap(rankText);
  for (auto& star : Stars) map.Remap(star);
  map.Remap(favoriteStar);
  map.Remap(guildText);
  map.Remap(unlockGroup);
  map.Remap(unlockButton);
  map.Remap(iconLock);
  map.Remap(numAdsRemainText);
  map.Remap(mainBackground);
  map.Remap(tabHeader);
  map.Remap(unlockByCoinObject);
  map.Remap(numCoinNeedText);
  map.Remap(songOption);
  map.Remap(avatar);
  map.Remap(selectMode);
  map.Remap(swapCharacterSelect);
  map.Remap(selectGameNoteDirection);
}
