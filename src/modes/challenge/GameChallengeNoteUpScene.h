#pragma once
// GameChallengeNoteUpScene: the builder of "GameChallengeDownToUp"
// (SceneController::SCENE_GAME_CHALLENGE_NOTE_UP): the challenge game scene
// (GameChallengeScene) in the note-up layout (NoteUpLayout), with
// DTUChallengeGameController in the controller's place: the notes rise from
// below the screen, past the bottom tap area where a finger presses, to the
// hit line at the top.
class GameChallengeNoteUpScene {
 public:
  GameChallengeNoteUpScene() = delete;

  static constexpr const char* kName = "GameChallengeDownToUp";

  static void Register();
  static void Build();
};
