#pragma once
// TwoJiverGameResultController: the controller of the two-player result
// scene. Everything but the results step is the result scene's own: the
// overlay closes before the first frame, the panel's replay goes through
// StartLoadNextLevel and ReplayLevel, and home returns to the two-player
// song list. The results step shows the two-player panel with the match the
// battle left in DataTransaction and reports nothing to the activity hub:
// the battle already pushed its song-finished activity when the song ended.
#include "engine/core/Ref.h"
#include "hud/GameResultSceneController.h"
#include "modes/two-player/TwoJiverGameResult.h"

class TwoJiverGameResultController : public GameResultSceneController {
  ENGINE_COMPONENT(TwoJiverGameResultController)

 public:
  engine::Ref<TwoJiverGameResult> twoJiverGameResult;

  void ShowGameResult() override;

  void RemapReferences(const engine::CloneMap& map) override;
};
