#pragma once
// IIconFilter: a filter that offers a picture (a song's or a week's
// opponent) as its achievement's secondary image. Icon filters count as
// avatar filters.
#include <memory>

#include "engine/render/Sprite.h"

class IIconFilter {
 public:
  virtual ~IIconFilter() = default;
  virtual std::shared_ptr<engine::Sprite> Icon() = 0;
};
