/*
 * Finds a disc picture by a linear scan of the fragments that stops at the first hit, so an
 * earlier fragment shadows later ones.
 */
#include "select/SongDiscAvatar.h"

#include <cstddef>

#include "engine/render/Sprite.h"

void SongDiscAvatar::Awake() { ins = engine::Ref<SongDiscAvatar>(this); }

std::shared_ptr<engine::Sprite> SongDiscAvatar::getAvatar(std::string_view songId) const {
  std::size_t index = 0;
  for (std::size_t i = 0; i < listId.size(); ++i) {
    if (songId.find(listId[i]) != std::string_view::npos) {
      index = i;
      break;
    }
  }
  return index < listAvatar.size() ? listAvatar[index] : nullptr;
}
