#pragma once
// TwoJiverSongUI: the song cell of the two-player list. It is a SongUI of
// the cell template's mode (TwoJiver there) and differs in five points:
// - its own lock state: an online song with no ad price is free; any other
//   follows PlayerDataPrefs for the cell's mode (the two-player keys and
//   their legacy id + "-2jiver" forms; a free-play unlock does not count);
//   the price is the song's costAds online, "NATUSONG" otherwise, and a
//   song flagged `unlock` has no ads left;
// - no best score: "UnlockGroup/Highscore" is hidden;
// - Play opens the side popup (TwoJiverSongUIDetail::ins) instead of
//   starting; the popup's play comes back through StartPlaySong, which
//   enters the mode's game scene ("GameTwoJiver") with the side the popup
//   stored, and sends kPlayEventPrefix + id;
// - after a stage download the loading overlay closes, since the popup,
//   not a game, follows;
// - each rewarded ad sends kWatchAdsEventPrefix + id, and every watched ad
//   opens the popup, also while ads are still left.
#include <memory>
#include <string>
#include <string_view>

#include "select/SongUI.h"

class TwoJiverSongUI : public SongUI {
  ENGINE_COMPONENT(TwoJiverSongUI)

 public:
  static constexpr std::string_view kPlayEventPrefix = "TwoJiverFreePlay:PlaySong:";
  static constexpr std::string_view kWatchAdsEventPrefix = "TwoJiverFreePlay:WatchAds:";
  static constexpr std::string_view kNoPopupError = "TwoJiverSongUI: no side popup in the scene";

  bool EndLoadingAfterDownload() override { return true; }
  void _viewAdsToUnlock() override;
  void StartSong() override;
  using SongUI::SetInfo;
  void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars, int numAdsRemain,
               bool isFavorite, bool isUnlocked, int totalAds) override;

  // The popup's play: starts the two-player game of this cell's song.
  void StartPlaySong();

  // Whether `song` is free in `mode` for this cell, and its ad price.
  static bool IsUnlocked(GameMode mode, const Song& song);
  static int AdsToUnlock(const Song& song);
};
