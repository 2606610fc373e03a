#include "main/GameContent.h"

#include "cosmetics/CharacterSkinContent.h"
#include "cosmetics/HealthBarContent.h"
#include "cosmetics/NoteThemeContent.h"
#include "gameplay/BuiltInStageContent.h"
#include "modes/charactertest/CharacterTestContent.h"
#include "modes/food/FoodContent.h"
#include "modes/shooting/GunContent.h"

void RegisterGameTemplates() {
  BuiltInStageContent::Register();
  NoteThemeContent::Register();
  HealthBarContent::Register();
  CharacterSkinContent::Register();
  GunContent::Register();
}

void RegisterGameContent() {
  RegisterGameTemplates();
  // Both wrap or add to the stages above, so they come after them.
  FoodContent::Register();
  CharacterTestContent::Register();
}
