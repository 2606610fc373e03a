#pragma once
// ModeSongUI: the song cell of a mode's own song list (Skipstone, shooting,
// two-player). It is a SongUI whose keys all use the cell template's
// `gameMode`, and which differs from the free-play cell in four steps that
// every mode cell shares; a mode's cell derives from it and only names its
// ModeCell (mode, game scene, the two analytics prefixes):
// - SetInfo works out the lock state itself with SongUI::SongLockState for
//   the cell's mode, keeping only the caller's index text, stars and
//   favourite flag; so a song unlocked in one mode stays locked in the
//   others;
// - StartSong starts the game in the cell's mode (the note-direction
//   chooser plays no part) and sends `playEvent` + id;
// - LoadGameScene sets the play state's mode to the cell's and loads the
//   mode's own `gameScene`, whatever mode the play state had;
// - a rewarded ad counts one more ad in the mode and, at the last one,
//   unlocks the song in the mode; every watched ad plays the song and sends
//   `watchAdsEvent` + id. No ad: SongGameEntry::NoAdsAvailable, nothing
//   counted; a skipped ad does nothing. As on the free-play cell, the ad is
//   credited to the song it was started for (SongUI::ShowUnlockAd).
#include <memory>
#include <string>
#include <string_view>

#include "app/GameMode.h"
#include "select/SongUI.h"

class ModeSongUI : public SongUI {
 public:
  struct ModeCell {
    GameMode mode;                  // the mode the list's template sets
    std::string_view gameScene;     // loaded by LoadGameScene
    std::string_view playEvent;     // + id, sent by StartSong
    std::string_view watchAdsEvent; // + id, sent after each rewarded ad
  };

  void _viewAdsToUnlock() override;
  void LoadGameScene() override;
  void StartSong() override;
  using SongUI::SetInfo;
  void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars, int numAdsRemain,
               bool isFavorite, bool isUnlocked, int totalAds) override;

  virtual const ModeCell& Cell() const = 0;
};
