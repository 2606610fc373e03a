#pragma once
// CharacterDialog: a marker on a stage character naming where that
// character's dialogue box goes. The value is scene data; the dialogue box
// finds the marker on the speaking character and reads nothing from it.
#include <string>

#include "engine/core/Component.h"

class CharacterDialog : public engine::Component {
  ENGINE_COMPONENT(CharacterDialog)

 public:
  std::string dialogue_pos;
};
