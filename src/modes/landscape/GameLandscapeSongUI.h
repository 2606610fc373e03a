#pragma once
// GameLandscapeSongUI: the song cell of the landscape song list
// ("LevelSelectLandscape"). Everything is the base cell's (its details,
// favourite, unlocking, the stage download and the network check) but the
// last step of a start: instead of entering the game it opens the tap-area
// layout chooser (SelectTapAreaControlMode::ins), whose Play comes back
// through StartPlaySong. After a stage download the loading overlay closes,
// since the chooser, not a game, follows.
//
// StartPlaySong starts mode FreePlayLandscape ("GameLandscape") for the
// falling direction and FreePlayNoteUpLandscape ("GameDownToUpLandscape")
// for the rising one, with the cell's difficulty and character swap, and
// sends "FreePlayLandscape:PlaySong:" + id either way; the layout is the
// one the chooser holds.
#include <string_view>

#include "select/SongUI.h"

class GameLandscapeSongUI : public SongUI {
  ENGINE_COMPONENT(GameLandscapeSongUI)

 public:
  static constexpr std::string_view kPlayEventPrefix = "FreePlayLandscape:PlaySong:";
  static constexpr std::string_view kNoChooserError = "GameLandscapeSongUI: no tap-area layout chooser in the scene";

  bool EndLoadingAfterDownload() override { return true; }
  void StartSong() override;
  void StartPlaySong();
};
