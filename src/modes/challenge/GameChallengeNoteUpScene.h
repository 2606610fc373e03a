#pragma once
// GameChallengeNoteUpScene: the builder of "GameChallengeDownToUp"
// (SceneController::SCENE_GAME_CHALLENGE_NOTE_UP): the challenge game scene
// (GameChallengeScene) in the note-up layout, with DTUChallengeGameController
// in the controller's place: the lanes' spawn points sit below the screen
// and the notes rise to the tap area.
class GameChallengeNoteUpScene {
 public:
  GameChallengeNoteUpScene() = delete;

  static constexpr const char* kName = "GameChallengeDownToUp";

  static void Register();
  static void Build();
};
