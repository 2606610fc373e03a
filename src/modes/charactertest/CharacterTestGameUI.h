#pragma once
// CharacterTestGameUI: the HUD of the character-test game scenes, the
// shared GameUI with its own score line of two lines, the play state's
// current song and the running game:
//   "<song> | Speed:x<speed>" then a line break and
//   " Score:<score> | Accuracy:<accuracy>%"
// with the base line's number forms (the score adds the run's total, with
// group separators; the speed has at most one decimal; the accuracy is its
// shortest text). Misses and the singer never show, and bot play shows the
// same two lines. A hidden label is still rewritten; without a song or a
// running game the label keeps its text.
#include "hud/GameUI.h"

class CharacterTestGameUI : public GameUI {
  ENGINE_COMPONENT(CharacterTestGameUI)

 public:
  void UpdateScoreInfo() override;
};
