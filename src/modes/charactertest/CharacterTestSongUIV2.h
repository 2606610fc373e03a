#pragma once
// CharacterTestSongUIV2: the row of the second-generation character test's
// song list ("LevelSelectCharTestSimulatorV2"). A ModeSongUI of the
// CharacterTestV2 mode: its unlocks, ad counts, best scores and favourites
// are that mode's own (with the older bare "unlock_song_" + id and
// "ads_song_" + id keys read beside them), its rewarded ads count and play
// as every mode cell's do, and it starts "GameCharTestSimulatorV2". Unlike
// the other mode cells:
// - a game always starts at `hard`, whatever difficulty the play state or a
//   chooser holds;
// - a skipped rewarded ad ends the loading overlay a download left up
//   (counting nothing).
#include "app/SceneController.h"
#include "select/ModeSongUI.h"

class CharacterTestSongUIV2 : public ModeSongUI {
  ENGINE_COMPONENT(CharacterTestSongUIV2)

 public:
  static constexpr ModeCell kCell{GameMode::CharacterTestV2, SceneController::SCENE_GAME_CHARACTER_TEST_V2,
                                  "CharacterTestFreePlay:PlaySong:", "CharacterTest:WatchAds:"};

  void _viewAdsToUnlock() override { ShowUnlockAd(kCell.watchAdsEvent, true); }
  void StartSong() override;
  const ModeCell& Cell() const override { return kCell; }
};
