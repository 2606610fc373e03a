#include "modes/two-player/TwoJiverSongUI.h"

#include "ads/AdsManager.h"
#include "app/GameConstants.h"
#include "catalogue/Song.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "modes/two-player/TwoJiverSongUIDetail.h"
#include "save/PlayerDataPrefs.h"
#include "select/SongGameEntry.h"

bool TwoJiverSongUI::IsUnlocked(GameMode mode, const Song& song) {
  return (song.IsOnline && song.costAds == 0) || PlayerDataPrefs::IsSongUnlocked(mode, song);
}

int TwoJiverSongUI::AdsToUnlock(const Song& song) { return song.IsOnline ? song.costAds : GameConstants::NATUSONG; }

void TwoJiverSongUI::SetInfo(const std::string& indexText, const std::shared_ptr<Song>& newSong, int stars,
                             int numAdsRemain, bool isFavorite, bool isUnlocked, int totalAds) {
  if (!newSong) {
    SongUI::SetInfo(indexText, newSong, stars, numAdsRemain, isFavorite, isUnlocked, totalAds);
    return;
  }
  const int adsNeeded = AdsToUnlock(*newSong);
  const int adsLeft = newSong->unlock ? 0 : adsNeeded - PlayerDataPrefs::GetSongAdsWatched(gameMode, newSong->id);
  SongUI::SetInfo(indexText, newSong, stars, adsLeft, isFavorite, IsUnlocked(gameMode, *newSong), adsNeeded);
  if (engine::Transform* highScore = transform()->Find(std::string(kHighScorePath)))
    highScore->gameObject()->SetActive(false);
}

void TwoJiverSongUI::StartSong() {
  TwoJiverSongUIDetail* popup = TwoJiverSongUIDetail::ins.get();
  if (!popup) {
    engine::Log::Error(kNoPopupError);
    return;
  }
  popup->Show(*this);
}

void TwoJiverSongUI::StartPlaySong() { EnterGameAs(gameMode, kPlayEventPrefix); }

void TwoJiverSongUI::_viewAdsToUnlock() {
  AdsManager* ads = AdsManager::ins.get();
  if (!ads) {
    SongGameEntry::NoAdsAvailable();
    return;
  }
  engine::Ref<TwoJiverSongUI> self(this);
  ads->ShowRewardedAd(
      [self] {
        if (TwoJiverSongUI* cell = self.get()) cell->OnUnlockAdRewarded(kWatchAdsEventPrefix);
      },
      [] { SongGameEntry::NoAdsAvailable(); }, {}, true);
}
