/*
 * Adds a guide line and a still icon preview to the base selection. SelectCell lets the base
 * routine finish before it writes the guide line, and derived lists call ShowAvatar or
 * ShowAvatarImage from their own loading.
 */
#include "cosmetics/CollectionListSelect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CollectionListSelect::ClearCollection() { engine::Resources::UnloadUnusedAssets(); }

void CollectionListSelect::OnDisable() {
  CharacterSelect::OnDisable();
  ShowAvatarImage(false);
}

engine::Routine CollectionListSelect::SelectCell(engine::Ref<CharacterSelectCell> cell) {
  co_await CharacterSelect::SelectCell(cell);
  // The cell may have been destroyed while the base routine was waiting.
  if (!cell) co_return;
  // An ad-unlockable cell clears the text, so the line of the cell chosen before it does not stay.
  if (engine::Text* text = guideText.get()) text->text = cell->canUnlockByAds ? "" : std::string(EventOnlyText());
}

void CollectionListSelect::ShowAvatar(const CharacterSelectCell& cell) {
  if (engine::Image* avatar = imgCharacterAvatar.get()) {
    avatar->sprite = cell.sprite;
    avatar->preserveAspect = true;
  }
  // The live holder goes off before the icon goes on, so a model left under it does not show along
  // with the icon.
  if (engine::Transform* holder = tCharacterShow.get()) holder->gameObject()->SetActive(false);
  ShowAvatarImage(true);
}

void CollectionListSelect::ShowAvatarImage(bool shown) {
  if (engine::Image* avatar = imgCharacterAvatar.get()) avatar->gameObject()->SetActive(shown);
}

void CollectionListSelect::RemapReferences(const engine::CloneMap& map) {
  // The base remaps its own references. A Ref added to this class needs a line below as well.
  CharacterSelect::RemapReferences(map);
  map.Remap(characterResourcePrefab);
  map.Remap(imgCharacterAvatar);
  map.Remap(guideText);
}
