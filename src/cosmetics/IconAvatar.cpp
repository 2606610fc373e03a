/*
 * Switches a list's preview from the live object to a still icon; either pointer may be null and
 * is then skipped.
 */
#include "cosmetics/IconAvatar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace IconAvatar {

void Show(engine::Image* avatar, engine::Transform* liveHolder, const std::shared_ptr<engine::Sprite>& icon) {
  if (avatar) {
    // A null `icon` is assigned as well, clearing the sprite of the cell shown before.
    avatar->sprite = icon;
    avatar->preserveAspect = true;
  }
  if (liveHolder) liveHolder->gameObject()->SetActive(false);
  SetShown(avatar, true);
}

void SetShown(engine::Image* avatar, bool shown) {
  if (avatar) avatar->gameObject()->SetActive(shown);
}

}  // namespace IconAvatar
