#pragma once
// DTUGameController: the note-up game controller, in which the notes rise
// from the bottom of the screen to a tap area at the top. The layout (lane
// spawn points below the screen, the rising direction) comes from its
// scene; this class answers that its notes travel upwards and leaves the
// game for mode select instead of the song list.
#include "engine/routine/Routine.h"
#include "gameplay/GameController.h"

class DTUGameController : public GameController {
  ENGINE_COMPONENT(DTUGameController)

 public:
  static constexpr float kHomeDelaySeconds = 1;

  bool IsHasNoteDownToUp() override { return true; }
  // 1 s (scaled), then "ModeSelect2" through the interstitial flow.
  engine::Routine GoToHomeCor() override;
};
