#pragma once
// ShottingGameSongUI: the row of the shooting-mode song list
// ("LevelSelectShottingGame"). A ModeSongUI of the FreePlayShottingGame
// mode: its unlocks, ad counts, best scores and favourites are the shooting
// mode's own (with the legacy "shotting-" + id keys read beside them), and
// it starts "ShottingGame". The two events spell the mode differently, as
// the analytics reports have always received them.
#include <string_view>

#include "app/SceneController.h"
#include "select/ModeSongUI.h"

class ShottingGameSongUI : public ModeSongUI {
  ENGINE_COMPONENT(ShottingGameSongUI)

 public:
  static constexpr ModeCell kCell{GameMode::FreePlayShottingGame, SceneController::SCENE_GAME_SHOTTING_GAME,
                                  "ShootingGameFreePlay:PlaySong:", "ShottingGameFreePlay:WatchAds:"};

  const ModeCell& Cell() const override { return kCell; }
};
