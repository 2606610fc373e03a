#pragma once
// FoodGameUI: the HUD of the food scene, the shared GameUI with its own
// score line, which names the song of the plate being played:
//   "<song> | Speed:x<speed>" then a line break and
//   " Score:<score> | Misses:<misses> | Accuracy:<accuracy>%"
// with the base line's number forms (the score adds the run's total, with
// group separators; the speed has at most one decimal; the accuracy is its
// shortest text). The singer is never shown, and bot play shows the same
// two lines. Without a current plate (before the first plate, between two)
// the text keeps what it showed.
//
// The pause button also opens the pause panel while no plate's song is in
// progress (choosing a plate, eating, the enter video): the food game rests
// there, and the pause menu is its way out.
#include "engine/core/Ref.h"
#include "hud/GameUI.h"

class FoodGameController;

class FoodGameUI : public GameUI {
  ENGINE_COMPONENT(FoodGameUI)

 public:
  // The food game this HUD shows (the scene builder sets it).
  engine::Ref<FoodGameController> foodGame;

  void UpdateScoreInfo() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  bool CanOpenPausePanel(const GameController& game) const override;
};
