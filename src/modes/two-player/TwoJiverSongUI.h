#pragma once
// TwoJiverSongUI: the song cell of the two-player list. A ModeSongUI of the
// cell template's mode (TwoJiver there): its lock state, ad counting and
// unlock are the mode cells' shared steps (the two-player keys and their
// legacy id + "-2jiver" forms; a free-play unlock does not count). Beyond
// them it differs in three points:
// - no best score: "UnlockGroup/Highscore" is hidden;
// - Play opens the side popup (TwoJiverSongUIDetail::ins) instead of
//   starting, so every watched ad opens it too, also while ads are still
//   left; the popup's play comes back through StartPlaySong, which enters
//   the mode's game scene ("GameTwoJiver") with the side the popup stored,
//   and sends kPlayEventPrefix + id;
// - after a stage download the loading overlay closes, since the popup,
//   not a game, follows.
#include <memory>
#include <string>
#include <string_view>

#include "app/SceneController.h"
#include "select/ModeSongUI.h"

class TwoJiverSongUI : public ModeSongUI {
  ENGINE_COMPONENT(TwoJiverSongUI)

 public:
  static constexpr std::string_view kPlayEventPrefix = "TwoJiverFreePlay:PlaySong:";
  static constexpr std::string_view kWatchAdsEventPrefix = "TwoJiverFreePlay:WatchAds:";
  static constexpr std::string_view kNoPopupError = "TwoJiverSongUI: no side popup in the scene";
  static constexpr ModeCell kCell{GameMode::TwoJiver, SceneController::SCENE_GAME_TWO_JIVER, kPlayEventPrefix,
                                  kWatchAdsEventPrefix};

  const ModeCell& Cell() const override { return kCell; }
  bool EndLoadingAfterDownload() override { return true; }
  void StartSong() override;
  using SongUI::SetInfo;
  void SetInfo(const std::string& indexText, const std::shared_ptr<Song>& song, int stars, int numAdsRemain,
               bool isFavorite, bool isUnlocked, int totalAds) override;

  // The popup's play: starts the two-player game of this cell's song.
  void StartPlaySong();
};
