#pragma once
// NoteUpLayout: the one step that turns the game scene's falling layout
// (GameScene) into the note-up one, for every scene whose notes rise from
// the bottom of the screen to the top tap area. Run by the scene builder
// once the scene is built, it mirrors the lines the notes travel between:
//   - the controller's isNoteDownToUp, so every box it spawns rises and its
//     set-up places the bottom tap area (where a finger presses) at
//     "LINEPOSY" and the second one (the hit line) at "PLINEPOSY";
//   - the lanes' spawn points below the screen (y -5.9);
//   - the exit line bottom1Transform above the hit line (y 6.5, the mirror
//     of the falling -6.5): a box leaves play once its tail has risen past
//     it;
//   - the top line below the screen (y -6), so that a note is on screen
//     between the two lines.
class GameController;

class NoteUpLayout {
 public:
  NoteUpLayout() = delete;

  static void Apply(GameController& game);
};
