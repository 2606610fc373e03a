#pragma once
// NoteSpriteList: the optional component of an animated note theme's note
// template: per lane, the frames of the note's icon, its hold line and the
// hold line's end, for each side. Lists are indexed by lane; a lane without
// an entry keeps the template's own sprites.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

struct SpriteListData {
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

class NoteSpriteList : public engine::Component {
  ENGINE_COMPONENT(NoteSpriteList)

 public:
  std::vector<SpriteListData> iconSpriteList;
  std::vector<SpriteListData> iconSpriteListOpponent;
  std::vector<SpriteListData> lineSpriteList;
  std::vector<SpriteListData> lineSpriteListOpponent;
  std::vector<SpriteListData> lineEndSpriteList;
  std::vector<SpriteListData> lineEndSpriteListOpponent;
};
