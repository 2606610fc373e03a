#pragma once
// CustomObjectSelectCell: the plain cell of a custom-object list; the base
// cell's behaviour unchanged.
#include "select/CharacterSelectCell.h"

class CustomObjectSelectCell : public CharacterSelectCell {
  ENGINE_COMPONENT(CustomObjectSelectCell)
};
