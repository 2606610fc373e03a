// Rewards owed from an earlier run: the first reward system of a world
// grants every entry whose achievement is collected, with its popup, drops
// the rest, and no later reward system grants them again.
#include <gtest/gtest.h>

#include "rewards/RewardFixture.h"
#include "rewards/core/OwedRewardGrants.h"
#include "save/IAchievementStore.h"
#include "save/StoreRegistry.h"

using namespace reward_test;

namespace {

IAchievementStore& Store() { return StoreRegistry::Instance().GetAchievementStore(); }

int Grants(engine::testing::HeadlessEngine& app) {
  int grants = 0;
  for (const auto& line : app.logs().lines()) grants += line.text.starts_with("RewardSystem: received");
  return grants;
}

}  // namespace

TEST(OwedRewardGrants, TheFirstRewardSystemGrantsWhatACollectedAchievementStillOwes) {
  RewardWorld w([] {
    Store().SetCollected("won");
    OwedRewardGrants::Owe("won", {Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-azure"),
                                  Reward(RewardType::UNLOCK_NOTE, 1, "neon")});
    // Ended between the two writes: never collected, so never paid.
    OwedRewardGrants::Owe("cut", {Reward(RewardType::UNLOCK_CHARACTER_GF, 1, "companion-azure")});
  });
  EXPECT_EQ(w.Unlocked(), (std::vector<std::string>{"UnlockCharacterhero-azure", "NOTE-UnlockCharacterneon"}));
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 2 rewards"));
  EXPECT_TRUE(w.popup->gameObject()->activeSelf()) << "the usual popup";
  EXPECT_FALSE(PlayerDataPrefs::IsCharacterUnlocked("GF-", "companion-azure"));
  EXPECT_TRUE(Store().OwedRewardIds().empty());
  EXPECT_FALSE(Store().IsCollected("cut")) << "it can be earned again";

  // A second reward system of the world, and one made after a new entry,
  // grant nothing at their start.
  Store().SetCollected("later");
  OwedRewardGrants::Owe("later", {Reward(RewardType::UNLOCK_CHARACTER_OP, 1, "opponent-azure")});
  RewardPopupView::Build(engine::NewCanvas("Second")->transform());
  w.app.RunFrames(2);
  EXPECT_EQ(Grants(w.app), 1);
  EXPECT_EQ(Store().OwedRewardIds(), std::vector<std::string>{"later"});
}

TEST(OwedRewardGrants, NothingOwedHandsNothingOverAndABadEntryIsDropped) {
  {
    RewardWorld nothing;
    EXPECT_EQ(Grants(nothing.app), 0);
  }
  RewardWorld bad([] {
    Store().SetCollected("broken");
    Store().SetOwedRewards("broken", "[{\"rewardType\": 99}]");
  });
  EXPECT_EQ(Grants(bad.app), 0);
  EXPECT_TRUE(bad.app.logs().Contains("Owed rewards of broken dropped: the saved entry cannot be read"));
  EXPECT_TRUE(Store().OwedRewardIds().empty());

  // A good list followed by a NUL byte and more is not a good list.
  RewardWorld cut([] {
    Store().SetCollected("cut");
    OwedRewardGrants::Owe("cut", {Reward(RewardType::UNLOCK_CHARACTER_OP, 1, "opponent-azure")});
    const std::string kept = Store().GetOwedRewards("cut").value_or("");
    ASSERT_FALSE(kept.empty());
    Store().SetOwedRewards("cut", kept + std::string(1, '\0') + "[]");
  });
  EXPECT_EQ(Grants(cut.app), 0);
  EXPECT_TRUE(cut.app.logs().Contains("Owed rewards of cut dropped: the saved entry cannot be read"));
  EXPECT_TRUE(Store().OwedRewardIds().empty());
}

TEST(OwedRewardGrants, AGrantHandsTheListedEntriesOverAndRemovesThem) {
  RewardWorld w;
  for (const char* id : {"a", "b"}) Store().SetCollected(id);
  OwedRewardGrants::Owe("a", {Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-lime")});
  OwedRewardGrants::Owe("b", {Reward(RewardType::UNLOCK_CHARACTER_BF, 1, "hero-azure")});
  OwedRewardGrants::Owe("nothing", {});
  w.app.logs().Clear();
  OwedRewardGrants::Grant(*w.system, {"a", "nothing"});
  EXPECT_EQ(w.Unlocked(), std::vector<std::string>{"UnlockCharacterhero-lime"});
  EXPECT_EQ(Store().OwedRewardIds(), std::vector<std::string>{"b"});
  OwedRewardGrants::Grant(*w.system, {"a"});  // already paid
  EXPECT_TRUE(w.app.logs().Contains("RewardSystem: received 0 rewards"));
  EXPECT_EQ(w.Unlocked(), std::vector<std::string>{"UnlockCharacterhero-lime"});
}
