#pragma once
// DefaultNoteTemplates: the game scene's own short and long note templates,
// used when neither the stage nor a note theme brings notes. Both are built
// inactive under `parent`, where the pools copy them from.
//
// Their pictures are drawn at build time by tools/note_art into the content
// folder's kArtFolder: for each lane and side a note (the short note, and a
// long note's head), a long note's body and its end cap. A lane's notes take
// its square's colour and point its way (lanes 0..3: left, down, up, right);
// the player's are filled, the opponent's dark inside a coloured outline.
//   short: "BoxSquare", its BoxBase icon on the object itself;
//   long:  "BoxSquareLong", its head the icon on the object itself, its body
//          "Line" (lineObj and line, a strip one unit long from the head's
//          centre, stretched along the note) and the cap "End" (lineEnd)
//          standing on the body's far end, the note's tail.
// Every picture lies in the BoxBase per-lane lists of its side, so a box
// takes its lane's look at spawn and draws one sprite per renderer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace DefaultNoteTemplates {

// The special note of the built-in song1 stage's "alt" notes (a gold quad),
// a template named by that stage's note mapping.
inline constexpr const char* kAltNotePath = "templates/altNote";

enum class ArtPiece { Note, Body, Cap };

inline constexpr const char* kArtFolder = "NoteArt";
// Every picture is drawn at this many pixels per world unit, to its size.
inline constexpr float kArtPixelsPerUnit = 80;
inline constexpr engine::Vec2 kNoteSize{1.2f, 1.0f};
inline constexpr engine::Vec2 kBodySize{0.6f, 1.0f};
inline constexpr engine::Vec2 kCapSize{0.6f, 0.3f};

inline engine::Vec2 ArtSize(ArtPiece piece) {
  return piece == ArtPiece::Note ? kNoteSize : piece == ArtPiece::Body ? kBodySize : kCapSize;
}
// The picture's name in kArtFolder (without ".png"): "note-2-player",
// "body-0-opponent", "cap-3-player".
inline std::string ArtName(ArtPiece piece, int lane, bool opponent) {
  const char* kind = piece == ArtPiece::Note ? "note" : piece == ArtPiece::Body ? "body" : "cap";
  return std::string(kind) + "-" + std::to_string(lane) + (opponent ? "-opponent" : "-player");
}

engine::GameObject* BuildShort(engine::Transform* parent);
engine::GameObject* BuildLong(engine::Transform* parent);
// A note theme's plain notes: one quad each (white for the short note, a
// pale blue for the long one, which stretches whole along its length), for
// the theme's colour to tint.
engine::GameObject* BuildQuadShort(engine::Transform* parent);
engine::GameObject* BuildQuadLong(engine::Transform* parent);
// Registers the kAltNotePath template (once per process).
void RegisterAltNote();

}  // namespace DefaultNoteTemplates
