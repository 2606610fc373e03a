#pragma once
// NoteThemeContent: the note theme the game ships, "notes/pastel": pale
// lane targets one and a half times the stage's size, and the default note
// looks. Players pick it through the "NOTE-InUseCharacter" preference.
#include <string_view>

namespace NoteThemeContent {

inline constexpr std::string_view kPastelId = "pastel";

// Registers the shipped themes' templates in the current world.
void Register();

}  // namespace NoteThemeContent
