/*
 * Changes a tab's icon and refits its height, even when no new sprite is given, and keeps the icon
 * reference valid across cloning.
 */
#include "modes/freeplay/FreePlayTabHeader.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "util/UiHelper.h"

void FreePlayTabHeader::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
  engine::Image* image = icon.get();
  if (!image) return;
  if (sprite) image->sprite = sprite;
  UiHelper::FitHeightToSprite(*image);
}

void FreePlayTabHeader::RemapReferences(const engine::CloneMap& map) {
  TabHeader::RemapReferences(map);
  map.Remap(icon);
}
