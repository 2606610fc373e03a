#pragma once
// GameController: the base of every mode's game controller, a scene
// controller of its game scene. So far it has the layout operations the
// settings screen calls while a song runs and the reload of the game; the
// gameplay core fills in the tap area and note boxes they move, and mode
// controllers override them.
#include "app/SceneController.h"

class GameController : public SceneController {
  ENGINE_COMPONENT(GameController)

 public:
  // Height of the tap area's hit line in world units, set by LoadConfig.
  float tapAreaPositionY = 0;

  // True when this controller's notes travel from the bottom of the screen
  // up to a tap area at the top.
  virtual bool IsHasNoteDownToUp();
  // Re-reads the layout: the tap area goes to the player's tap-area setting,
  // or to the fixed note-up line when notes travel upwards.
  virtual void LoadConfig();
  // Moves the tap area to its configured height over `duration` seconds.
  virtual void UpdateTapAreaPosition(float duration);
  // Moves the container of the note boxes up by `distance` world units.
  virtual void UpdateBoxPosition(float distance);

  // Stops the background music and loads the game scene of the play
  // state's current mode (LevelController::GetSceneGameName) with the
  // engine's direct load: the play state's jumps to another song land here.
  void ReloadScene() override;
};
