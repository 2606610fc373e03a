#pragma once
// FoodGameResultController: the controller of the food result scene
// ("GameResultFood"). It only shows the result panel: a food game reports
// nothing to the activity hub, so it reaches neither achievements nor
// challenges. Replay and Home are the base's (Home leads to "ModeSelect2").
#include "hud/GameResultSceneController.h"

class FoodGameResultController : public GameResultSceneController {
  ENGINE_COMPONENT(FoodGameResultController)

 public:
  void ShowGameResult() override;
};
