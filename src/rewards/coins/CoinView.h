#pragma once
// CoinView: a coin view "CoinView" (PlayerInfo over its "Coins" label, with
// a small coin disc) at `position` under `parent`.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "rewards/coins/PlayerInfo.h"

class CoinView {
 public:
  CoinView() = delete;

  static constexpr const char* kName = "CoinView";

  static PlayerInfo* Build(engine::Transform* parent, engine::Vec2 position);
};
