#pragma once
// GameDownToUpScene: the builder of "GameDownToUp" (SceneController::
// SCENE_GAME_NOTE_UP), the game scene of free play and story in the
// note-up direction: the game scene (GameScene) around DTUGameController,
// turned to the note-up layout (NoteUpLayout), so that the notes rise from
// below the screen past the bottom tap area, where a finger presses, to the
// hit line at the top.
class GameDownToUpScene {
 public:
  GameDownToUpScene() = delete;

  static constexpr const char* kName = "GameDownToUp";

  static void Register();
  static void Build();
};
