/*
 * Shows a song's lock state for one character and lets rewarded ads unlock that pair. SetInfo
 * replaces the caller's lock and ad figures with those of CharacterLockState, and a rewarded ad
 * leads to OnPairAdRewarded, which saves the progress before it touches the cell. Without a
 * current character, SetInfo passes the caller's figures on and no ad is shown.
 */
#include "modes/charactertest/CharacterTestSongUI.h"

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "app/GameStatic.h"
#include "catalogue/Song.h"
#include "engine/core/Transform.h"
#include "online/AnalyticsHub.h"
#include "save/PlayerDataPrefs.h"
#include "select/HighScore.h"
#include "select/SongGameEntry.h"
#include "ui/TabHeader.h"
#include "ui/ToastManager.h"

SongUI::LockState CharacterTestSongUI::CharacterLockState(const Song& song, std::string_view characterId) {
  LockState state;
  state.unlocked = (song.IsOnline && song.costAds == 0) ||
                   PlayerDataPrefs::IsCharacterTestSongUnlocked(song.id, characterId);
  state.adsNeeded = song.IsOnline ? song.costAds : GameConstants::NATUSONG;
  // An online song with a costAds of 3 and one ad watched for this character has 2 left; an
  // offline song counts down from NATUSONG instead.
  state.adsLeft =
      song.unlock ? 0 : state.adsNeeded - PlayerDataPrefs::GetCharacterTestSongAdsWatched(song.id, characterId);
  return state;
}

void CharacterTestSongUI::SetInfo(const std::string& indexText, const std::shared_ptr<Song>& newSong, int stars,
                                  int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  if (!newSong || !currentCharacter) {
    SongUI::SetInfo(indexText, newSong, stars, numAdsRemain, isFavorite, isUnlocked, totalAds);
    return;
  }
  const LockState lock = CharacterLockState(*newSong, currentCharacter->characterID);
  SongUI::SetInfo(indexText, newSong, stars, lock.adsLeft, isFavorite, lock.unlocked, lock.adsNeeded);
  // The key joins both ids, so character c1 and song s7 look up c1_s7 and each character has its
  // own best score.
  if (engine::Transform* label = transform()->Find(kHighScorePath))
    if (HighScore* best = label->gameObject()->GetComponent<HighScore>())
      best->RefreshInfo(gameMode, currentCharacter->characterID + "_" + songID);
  if (TabHeader* favourite = favoriteStar.get()) favourite->gameObject()->SetActive(false);
}

void CharacterTestSongUI::_viewAdsToUnlock() {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads || !currentCharacter) {
    SongGameEntry::NoAdsAvailable();
    return;
  }
  // The reward arrives later, when the cell may be gone or show another song. The ids and the
  // total are copied now, so the reward goes to the pair the ad was started for.
  engine::Ref<CharacterTestSongUI> self(this);
  ads->ShowRewardedAd(
      [self, target = PairTarget{songID, currentCharacter->characterID, totalNumAdsToUnlock}] {
        OnPairAdRewarded(self.get(), target);
      },
      [] { SongGameEntry::NoAdsAvailable(); }, [] { EndOverlayIfUp(); }, true);
}

// Static because `cell` may be null by then. With a total of 3 and 2 already saved, this ad makes
// 3, leaves 0 and unlocks the pair.
void CharacterTestSongUI::OnPairAdRewarded(CharacterTestSongUI* cell, const PairTarget& target) {
  const int watched = PlayerDataPrefs::GetCharacterTestSongAdsWatched(target.songId, target.characterId) + 1;
  PlayerDataPrefs::SetCharacterTestSongAdsWatched(target.songId, target.characterId, watched);
  const int left = target.totalAds - watched;
  if (left <= 0) {
    PlayerDataPrefs::SetCharacterTestSongUnlocked(target.songId, target.characterId, 1);
    GameStatic::setLastSongsUnlock(target.songId);
    GameStatic::countTotalNumberSongUnlock();
    ShowToast(kUnlockSuccessToast);
  }
  // A cell that has moved on to another song or character is left alone; the saved progress and
  // the event below do not depend on it.
  const bool samePair = cell && cell->songID == target.songId && cell->currentCharacter &&
                        cell->currentCharacter->characterID == target.characterId;
  if (samePair) {
    cell->SetUnlockState(left <= 0, left);
    cell->PlaySong();
  }
  AnalyticsHub::Instance().GameProgress().TrackDesignEvent(std::string(kCell.watchAdsEvent) + target.characterId +
                                                           ":" + target.songId);
}
