#pragma once
// FreePlayTabHeader: one tab of the free-play tab row, a TabHeader with an
// icon and, on a week tab, the story week it stands for.
//
// SetIcon(sprite): a given sprite becomes the icon's; with none the icon
// keeps what it has. Either way the icon's height is fitted to its sprite
// at its width (UiHelper::FitHeightToSprite; nothing without a sprite or an
// icon).
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/TabHeader.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class FreePlayTabHeader : public TabHeader {
  ENGINE_COMPONENT(FreePlayTabHeader)

 public:
  engine::Ref<engine::Image> icon;  // may be unset
  int32_t week = 0;

  void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);

  void RemapReferences(const engine::CloneMap& map) override;
};
