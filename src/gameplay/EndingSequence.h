#pragma once
// EndingSequence: what the end of a song and the loss of a game share: the
// tutorial's closing dialog appended to the stage's list, and the routine
// that plays a list of stage animations before the game moves on.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class GameController;

class EndingSequence {
 public:
  EndingSequence() = delete;

  // The start of an ending: with the first-launch flag on, the template at
  // `dialogPath` is made under the stage and appended to `animations`, the
  // flag is cleared and the game's isTutorialEnding set (a missing template
  // logs an error and the ending goes on without the dialog, still as the
  // tutorial's). With animations to play the start of play is held and they
  // become the game's currentAnimations: true. False: nothing to play.
  static bool Prepare(GameController& game, std::string_view dialogPath,
                      std::vector<engine::Ref<engine::GameObject>>& animations);
  // The banner and the HUD's animation mode, `finish` as what a skip runs,
  // the focus to the centre, the stage's end music; after a second each of
  // the game's currentAnimations in turn, then `finish`.
  static engine::Routine Play(engine::Ref<GameController> game, std::function<void()> finish);
};
