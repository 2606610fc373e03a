#pragma once
// BoostItemRow: the "Boosts" row of a song-list screen, five BoostItem
// buttons "Health", "SpeedDown", "SpeedUp", "GhostTap" and "LuckyStar", each
// with its "InUse" mark; the first three also show their factor in "Info".
// The buttons hide themselves in the modes that lack their boost.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BoostItemRow {
 public:
  BoostItemRow() = delete;

  static constexpr engine::Vec2 kButtonSize{96, 56};
  static constexpr float kSpacing = 108;

  static engine::GameObject* Build(engine::Transform* parent, engine::Vec2 at);
};
