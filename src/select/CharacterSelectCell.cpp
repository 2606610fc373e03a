/*
 * Fills a cell from a resource, hands its click to the owning list and completes its picture and
 * list reference at start.
 */
#include "select/CharacterSelectCell.h"

#include <utility>

#include "cosmetics/EmptyCharacterResource.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "select/CharacterSelect.h"


std::shared_ptr<CharacterResource> CharacterSelectCell::CharacterResource() const {
  return characterResource ? characterResource : EmptyCharacterResource::Default();
}

void CharacterSelectCell::Show(std::shared_ptr<::CharacterResource> resource) {
  // Icon and id are read before the move below empties `resource`; a null resource clears all
  // three fields.
  sprite = resource ? resource->Icon() : nullptr;
  characterModel = resource ? resource->id : std::string();
  characterResource = std::move(resource);
}

void CharacterSelectCell::OnClick() {
  if (CharacterSelect* list = BGSelect.get()) list->OnCellClick(this);
}

void CharacterSelectCell::Start() {
  if (sprite)
    if (engine::Image* icon = image.get()) {
      icon->sprite = sprite;
      icon->preserveAspect = true;
    }
  // A list set beforehand wins over the parent search.
  if (!BGSelect) BGSelect = engine::Ref<CharacterSelect>(GetComponentInParent<CharacterSelect>());
}

void CharacterSelectCell::RemapReferences(const engine::CloneMap& map) {
  map.Remap(BGSelect);
  map.Remap(image);
  RemapMarks(map);
}
