#pragma once
// SkipstoneSongUI: the row of the Skipstone song list ("LevelSelectSkipstone").
// A ModeSongUI of the SkipstoneFreePlay mode: its unlocks, ad counts, best
// scores and favourites are the Skipstone mode's own (with the legacy
// "-2jiver" + id keys read beside them), and it starts "SkipstoneGame".
#include <string_view>

#include "app/SceneController.h"
#include "select/ModeSongUI.h"

class SkipstoneSongUI : public ModeSongUI {
  ENGINE_COMPONENT(SkipstoneSongUI)

 public:
  static constexpr ModeCell kCell{GameMode::SkipstoneFreePlay, SceneController::SCENE_GAME_SKIPSTONE,
                                  "SkipstoneFreePlay:PlaySong:", "SkipstoneFreePlay:WatchAds:"};

  const ModeCell& Cell() const override { return kCell; }
};
