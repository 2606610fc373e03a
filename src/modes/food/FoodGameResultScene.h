#pragma once
// FoodGameResultScene: the builder of the food result scene "GameResultFood"
// (SceneController::SCENE_FOOD_GAME_RESULT): the song result scene of
// GameResultScene with FoodGameResultController and KovraGameResultFood in
// place of the base ones ("Canvas/ResultPanel" as there). Its caption reads
// kCaption, and the coin line stays hidden: a food game pays no coins.
class FoodGameResultScene {
 public:
  FoodGameResultScene() = delete;

  static constexpr const char* kCaption = "<color=#FBEF73>FOOD GAME</color>";

  static void Register();
  static void Build();
};
