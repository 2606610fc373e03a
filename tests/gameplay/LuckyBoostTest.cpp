// The pre-game lucky-star boost is spent when the song's music starts: it
// asks the scene's lucky items for one boost item, once, and a scene
// without lucky items spends it all the same.
#include <gtest/gtest.h>

#include "PlayRulesFixture.h"
#include "engine/core/GameObject.h"
#include "gameplay/GameplayModifiers.h"
#include "rewards/LuckyItemFixture.h"
#include "rewards/lucky/LuckyItemKind.h"

namespace {

class LuckyBoostTest : public gameplay_test::PlayRulesTest {};

TEST_F(LuckyBoostTest, TheMusicStartAsksForOneBoostItemAndSpendsTheBoost) {
  lucky_test::LuckyItems lucky;
  LuckyItemController* stars = lucky.Add({.kind = LuckyItemKind::LuckyStar});
  LuckyItemController* boost = lucky.Add({.kind = LuckyItemKind::LuckyStarItemBoost});
  GameplayModifiers::isLuckyStarBoost = true;
  game_.OnMusicStarted();
  game_.OnMusicStarted();  // a resume starts the music again
  EXPECT_EQ(boost->numberItemGenerated, 1);
  EXPECT_EQ(stars->numberItemGenerated, 0);
  EXPECT_FALSE(GameplayModifiers::isLuckyStarBoost);
  lucky.Destroy();
}

TEST_F(LuckyBoostTest, WithoutLuckyItemsTheBoostIsSpentAllTheSame) {
  GameplayModifiers::isLuckyStarBoost = true;
  game_.OnMusicStarted();
  EXPECT_FALSE(GameplayModifiers::isLuckyStarBoost);
}

}  // namespace
