// The pre-game lucky-star boost is spent when the song's music starts: it
// asks the scene's lucky items for one boost item, once, and a scene
// without lucky items spends it all the same.
#include <gtest/gtest.h>

#include "PlayRulesFixture.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameplayModifiers.h"
#include "rewards/LuckyItemKind.h"
#include "rewards/LuckyItemManager.h"

namespace {

class LuckyBoostTest : public gameplay_test::PlayRulesTest {};

TEST_F(LuckyBoostTest, TheMusicStartAsksForOneBoostItemAndSpendsTheBoost) {
  auto* lucky = engine::GameObject::New("Lucky")->AddComponent<LuckyItemManager>();
  GameplayModifiers::isLuckyStarBoost = true;
  game_.OnMusicStarted();
  game_.OnMusicStarted();  // a resume starts the music again
  EXPECT_EQ(lucky->generatedItems[static_cast<int>(LuckyItemKind::LuckyStarItemBoost)], 1);
  EXPECT_EQ(lucky->generatedItems[static_cast<int>(LuckyItemKind::LuckyStar)], 0);
  EXPECT_FALSE(GameplayModifiers::isLuckyStarBoost);
}

TEST_F(LuckyBoostTest, WithoutLuckyItemsTheBoostIsSpentAllTheSame) {
  GameplayModifiers::isLuckyStarBoost = true;
  game_.OnMusicStarted();
  EXPECT_FALSE(GameplayModifiers::isLuckyStarBoost);
}

}  // namespace
