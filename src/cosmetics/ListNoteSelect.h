#pragma once
// ListNoteSelect: the selection list of note themes in the
// customisation view. It has no cells of its own yet: the base's steps run
// on an empty list (no current cell, nothing in use).
#include "select/CharacterSelect.h"

class ListNoteSelect : public CharacterSelect {
  ENGINE_COMPONENT(ListNoteSelect)
};
