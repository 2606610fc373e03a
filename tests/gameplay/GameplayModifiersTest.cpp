// The pre-game boosts: their speed and health factors and their clearing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessEngine.h"
#include "gameplay/GameplayModifiers.h"
#include "gameplay/MapData.h"
#include "hud/HealthBar.h"

namespace {

// Sets the static boost flags directly and checks what they change: the speed factor, the bar's
// maximum and starting health, and the flags themselves after a clear. The flags are shared by the
// whole program but start clear with each new engine world, so a test may end with some still set.
TEST(GameplayModifiers, SpeedFactorMultipliesTheTwoSpeedBoosts) {
  engine::testing::HeadlessEngine app;
  struct Case {
    bool down, up;
    float factor;
  };
  // Both boosts at once multiply: 0.8 x 2 = 1.6.
  for (const Case& c : {Case{false, false, 1}, Case{true, false, 0.8f}, Case{false, true, 2}, Case{true, true, 1.6f}}) {
    GameplayModifiers::isSpeedDown = c.down;
    GameplayModifiers::isSpeedUp = c.up;
    EXPECT_FLOAT_EQ(GameplayModifiers::GetSpeedFactor(), c.factor) << "down " << c.down << " up " << c.up;
  }
}

TEST(GameplayModifiers, HealthBoostDoublesAStageMaximumOfThirtyAndStartsAtHalf) {
  engine::testing::HeadlessEngine app;
  auto* stage = engine::GameObject::New("Stage")->AddComponent<MapData>();
  stage->maxHealth = 30;
  auto* bar = engine::GameObject::New("Bar")->AddComponent<HealthBar>();
  GameplayModifiers::isHealthBoost = true;
  bar->Reset(stage);
  // 30 x 2 = 60, and the start is half of that, 30.
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 60);
  EXPECT_FLOAT_EQ(bar->currentHealth, 30);
  GameplayModifiers::isHealthBoost = false;
  // The flag takes effect at Reset, which works from the stage's 30 and not from the bar's doubled
  // 60.
  bar->Reset(stage);
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 30);
}

TEST(GameplayModifiers, ClearAllClearsEveryFlagAndAWorldStartsClear) {
  {
    engine::testing::HeadlessEngine app;
    GameplayModifiers::isHealthBoost = GameplayModifiers::isSpeedDown = GameplayModifiers::isSpeedUp = true;
    GameplayModifiers::isGhostTap = GameplayModifiers::isLuckyStarBoost = true;
    GameplayModifiers::ClearAll();
    EXPECT_FALSE(GameplayModifiers::isHealthBoost || GameplayModifiers::isSpeedDown || GameplayModifiers::isSpeedUp ||
                 GameplayModifiers::isGhostTap || GameplayModifiers::isLuckyStarBoost);
    // Set again after ClearAll, so that only the change of world can clear it.
    GameplayModifiers::isGhostTap = true;
  }
  engine::testing::HeadlessEngine next;
  EXPECT_FALSE(GameplayModifiers::isGhostTap) << "a boost never outlives its world";
}

}  // namespace
