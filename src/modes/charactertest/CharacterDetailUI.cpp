#include "modes/charactertest/CharacterDetailUI.h"

#include "engine/core/CloneMap.h"

void CharacterDetailUI::Show(int characterIndex, const CharacterData& character) {
  index = characterIndex;
  data = character;
  if (engine::Text* name = tName.get()) name->text = character.characterID;
  if (engine::GameObject* shown = panel.get()) shown->SetActive(true);
}

void CharacterDetailUI::RemapReferences(const engine::CloneMap& map) {
  map.Remap(panel);
  map.Remap(tName);
}
