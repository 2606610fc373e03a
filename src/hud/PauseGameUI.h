#pragma once
// PauseGameUI: the pause panel's own behaviour, its replay button. The
// panel's resume and exit buttons and the HUD's pause button call GameUI
// (GameUI's pause block).
//
// OnBtnReplayClick sets the time scale back to 1 first (the panel froze it,
// and the wait below runs on game time), then on the panel: the music
// stops, the gameplay modifiers are cleared, the running game starts its
// held load and 1 s later replays the song. Presses after the first do
// nothing: one replay, one load.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class PauseGameUI : public engine::Component {
  ENGINE_COMPONENT(PauseGameUI)

 public:
  static constexpr float kReplayDelaySeconds = 1.0f;

  void OnBtnReplayClick();

 private:
  engine::Routine ReplayWithDelay();

  bool isReplaying_ = false;
};
