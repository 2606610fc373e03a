#pragma once
// NoteThemeContent: the note themes the game ships, each a "notes/" + id
// template with a NoteThemeData: a tap area whose TapAreaController has its
// four lane targets in both layers, and short and long notes whose
// NoteSpriteList gives every lane its own frames, with separate ones for
// the opponent. The ids are those of ListNoteResourceCollection
// ("default-note", "neon", "ember", "event-star"), plus "pastel" (pale
// targets one and a half times the stage's size). "neon" is drawn almost
// white, so the player's colour is what shows. Players pick a theme through
// the "NOTE-InUseCharacter" preference.
#include <string_view>

namespace NoteThemeContent {

inline constexpr std::string_view kPastelId = "pastel";

// Registers the shipped themes' templates in the current world.
void Register();

}  // namespace NoteThemeContent
