#include "cosmetics/SelectedCharacterResource.h"

void SelectedCharacterResource::OnInstanceCreated() {
  Singleton<SelectedCharacterResource>::OnInstanceCreated();
  heroes = engine::Resources::Load<CharacterResourceCollection>(kHeroesPath);
  companions = engine::Resources::Load<CharacterResourceCollection>(kCompanionsPath);
  opponents = engine::Resources::Load<CharacterResourceCollection>(kOpponentsPath);
}
