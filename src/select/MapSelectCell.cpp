/*
 * Finishes a map cell's setup at start, keeping a list assigned earlier, as AddMapCell does.
 */
#include "select/MapSelectCell.h"

#include "engine/ui/Image.h"
#include "select/MapSelect.h"

void MapSelectCell::Start() {
  if (sprite)
    if (engine::Image* icon = image.get()) icon->sprite = sprite;
  if (!BGSelect) BGSelect = engine::Ref<CharacterSelect>(GetComponentInParent<MapSelect>());
}
