#pragma once
// CharacterResourceCollectionController: the selection list of characters, companions and opponents in the
// customisation view. It has no cells of its own yet: the base's steps run
// on an empty list (no current cell, nothing in use).
#include "select/CharacterSelect.h"

class CharacterResourceCollectionController : public CharacterSelect {
  ENGINE_COMPONENT(CharacterResourceCollectionController)
};
