#pragma once
// TwoJiverGameScene: the builder of the two-player battle scene
// "GameTwoJiver" (SceneController::SCENE_GAME_TWO_JIVER). It is the game
// scene of "Game" (GameScene::BuildWith) with a TwoJiverGameController in
// the two-player layout (isTwoJiverMode) and a TwoJiverHealthBar as the
// HUD's bar, plus the mirrored top half under the controller: the second
// note container "Boxes2", the top half's lane spawn points "Lane2_0".."3"
// (the lanes' x at y -5.9, the mirror of the bottom half's 5.9), the top
// half's exit line "BottomLine2" (y 6.5, the mirror of -6.5) and the
// "SpriteMask" over the play field. The base's tap-area routine places the
// second tap area at +TFLINEPY (its lane targets are the top half's
// effects). The bar gets the four texts "PlayerScore", "OpponentScore",
// "PlayerScoreRatio" and "OpponentScoreRatio", and the HUD canvas a
// "ReplayButton" that loads the scene again; it and the "PauseButton" sit at
// the screen's sides on the split, away from both halves' hit lines.
class TwoJiverGameScene {
 public:
  TwoJiverGameScene() = delete;

  static constexpr const char* kName = "GameTwoJiver";
  static void Register();
  static void Build();
};
