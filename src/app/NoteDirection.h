#pragma once
// Which way the notes travel, chosen on the note-direction screen. Stored as
// its number in the settings.
#include <cstdint>

enum class NoteDirection : int32_t {
  UP_TO_DOWN = 0,
  DOWN_TO_UP = 1,
};
