#pragma once
// SongDiscAvatar: the scene's table of disc pictures for the song cells.
// Entry i of `listAvatar` belongs to the song-id fragment `listId[i]`; entry
// 0 is also the picture of every song that no fragment matches.
//
// getAvatar(songId): the picture of the first fragment, in list order, that
// the id contains (ordinal, case-sensitive; an empty fragment matches every
// id), else entry 0. With no picture for that index (an empty or short
// picture list) it gives none, and a cell then keeps the image it has.
//
// `ins` is the instance created last (newest wins); it is not cleared when
// its object goes, and as a Ref it then reads empty.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

class SongDiscAvatar : public engine::Component {
  ENGINE_COMPONENT(SongDiscAvatar)

 public:
  static inline engine::Ref<SongDiscAvatar> ins;

  std::vector<std::string> listId;
  std::vector<std::shared_ptr<engine::Sprite>> listAvatar;

  void Awake() override;
  std::shared_ptr<engine::Sprite> getAvatar(std::string_view songId) const;
};
