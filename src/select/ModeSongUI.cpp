/*
 * Swaps the free-play cell's lock lookup, game start, scene load and ad step for ones driven by
 * `gameMode` and the derived cell's Cell() record, and leaves the display to SongUI.
 */
#include "select/ModeSongUI.h"

#include "app/LevelController.h"
#include "catalogue/Song.h"
#include "select/SongGameEntry.h"

void ModeSongUI::SetInfo(const std::string& indexText, const std::shared_ptr<Song>& newSong, int stars,
                         int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  // Without a song there is no lock state to work out and nothing to dereference, so the caller's
  // own values pass through unchanged.
  if (!newSong) {
    SongUI::SetInfo(indexText, newSong, stars, numAdsRemain, isFavorite, isUnlocked, totalAds);
    return;
  }
  const LockState lock = SongLockState(gameMode, *newSong);
  SongUI::SetInfo(indexText, newSong, stars, lock.adsLeft, isFavorite, lock.unlocked, lock.adsNeeded);
}

void ModeSongUI::StartSong() { EnterGameAs(gameMode, Cell().playEvent); }

void ModeSongUI::LoadGameScene() {
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(gameMode);
  StartCoroutine(SongGameEntry::LoadSceneWithProgress(std::string(Cell().gameScene)));
}

void ModeSongUI::_viewAdsToUnlock() { ShowUnlockAd(Cell().watchAdsEvent); }
