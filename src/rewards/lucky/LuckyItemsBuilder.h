#pragma once
// LuckyItemsBuilder: puts a game scene's lucky items in place: "LuckyItems"
// (the manager) with the falling star's controller "LuckyStarController"
// and the boost item's "LuckyStarBoostController", and their two templates
// "LuckyStar" and "LuckyStarBoostItem", drawn in code, under `templates`
// (an inactive root). Every game scene builder calls it; `gameMode` is the
// HUD layout the items follow.
#include "app/GameMode.h"

class LuckyItemManager;
namespace engine {
class Transform;
}

class LuckyItemsBuilder {
 public:
  LuckyItemsBuilder() = delete;

  static constexpr int kSortingOrder = 20;  // above the notes

  static LuckyItemManager* Build(engine::Transform* templates, GameMode gameMode = GameMode::FreePlay);
};
