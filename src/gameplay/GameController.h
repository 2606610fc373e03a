#pragma once
// GameController: the base of every mode's game controller, a scene
// controller of its game scene. So far it has the layout operations the
// settings screen calls while a song runs and the reload of the game; the
// gameplay core fills in the tap area and note boxes they move, and mode
// controllers override them.
#include "app/SceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class MapData;
class MusicController;

class GameController : public SceneController {
  ENGINE_COMPONENT(GameController)

 public:
  // A box whose scaled length is at least this is a long note.
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;

  // Height of the tap area's hit line in world units, set by LoadConfig.
  float tapAreaPositionY = 0;
  // The music clock and the stage of this game.
  engine::Ref<MusicController> musicController;
  engine::Ref<MapData> mapData;
  // The speed the game runs at (the engine's time scale and the music's rate).
  float gameSpeed = 1;
  // Scroll speed of the notes in world units per second.
  float boxSpeed = 0;

  // Moves the music on by `seconds` from its current time (the gameplay core
  // adds the clearing of the notes on screen).
  void SkipTime(float seconds);
  // For a speed above 0 that differs from the current one: the time scale
  // and the music's playback rate become it; true. Otherwise false.
  bool changeGameSpeed(float speed);
  // Plays an animation object that carries a streamed video once: shows it,
  // preloads the video, waits until it is ready and its seek landed, plays
  // it for its length (skipped on a load error) and hides it again.
  engine::Routine RunAnimation(engine::Ref<engine::GameObject> animation);
  // Starts the game once the song audio is loaded (`mode` 1) or forced (2);
  // the gameplay core fills it in.
  virtual void startGame(int mode);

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

  void RemapReferences(const engine::CloneMap& map) override;
};
