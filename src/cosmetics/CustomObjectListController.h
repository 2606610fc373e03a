#pragma once
// CustomObjectListController: the selection list of custom objects (health bars among them) in the
// customisation view. It has no cells of its own yet: the base's steps run
// on an empty list (no current cell, nothing in use).
#include "select/CharacterSelect.h"

class CustomObjectListController : public CharacterSelect {
  ENGINE_COMPONENT(CustomObjectListController)
};
