#pragma once
// CharacterDetailUI: the detail panel of one character of the character-test
// list. Show(index, data) remembers the character and shows its panel, with
// the character's id in `tName` when that text is set. What the panel offers
// beyond that belongs to the character-test mode.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modes/charactertest/CharacterData.h"

class CharacterDetailUI : public engine::Component {
  ENGINE_COMPONENT(CharacterDetailUI)

 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> tName;
  int index = -1;
  CharacterData data;

  void Show(int characterIndex, const CharacterData& character);

  void RemapReferences(const engine::CloneMap& map) override;
};
