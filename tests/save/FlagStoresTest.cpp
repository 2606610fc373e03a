// The challenge progress, hard-mode and intro stores: their keys, how they
// read stored values, and that they last across runs.
#include <gtest/gtest.h>

#include <functional>

#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "save/GameIntroStore.h"
#include "save/HardModeUnlockStore.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

using engine::LogLevel;
using engine::PreferenceStore;

namespace {

// Checks the stores for challenge progress, hard mode and intros by writing through one side and
// reading through the other. The three helpers ask the registry for the store at each use, and the
// tests look at the raw keys through PreferenceStore::Default(). Each test creates a
// HeadlessEngine before it touches a store, which gives it preferences of its own to start from.
IProgressStore& Progress() { return StoreRegistry::Instance().GetProgressStore(); }
HardModeUnlockStore& HardMode() { return StoreRegistry::Instance().GetHardModeUnlockStore(); }
GameIntroStore& Intros() { return StoreRegistry::Instance().GetGameIntroStore(); }

// The two numbers are fixed filler; the tests tell intros apart by url.
GameIntroData Intro(std::string url) { return GameIntroData{std::move(url), 3, 10}; }

TEST(FlagStoresTest, EachWriteStoresItsIntegerUnderItsKey) {
  struct Case {
    const char* label;
    std::function<void()> write;
    const char* key;
    int32_t stored;
  };
  // The lambdas fetch their store only when they are called, so building this table touches no
  // store before the engine of the case exists.
  const Case cases[] = {
      {"got over", [] { Progress().SetGotOver("c1", "a1"); }, "ChallengeStorage_GetOver_c1_a1", 1},
      {"got over by ads", [] { Progress().SetGotOverByAds("c1", "a1"); }, "ChallengeStorage_GetOverByAds_c1_a1", 1},
      {"by ads cleared", [] { Progress().ClearGotOverByAds("c1", "a1"); }, "ChallengeStorage_GetOverByAds_c1_a1", 0},
      {"unlock all", [] { Progress().UnlockAll(); }, "UnlockAllChallengeKey", 1},
      {"hard mode on", [] { HardMode().SetUnlocked("s1", true); }, "s1-hard-mode-unlock", 1},
      {"hard mode off", [] { HardMode().SetUnlocked("s1", false); }, "s1-hard-mode-unlock", 0},
      {"intro shown", [] { Intros().SetShown(Intro("https://v.example/i1")); }, "gameintro-https://v.example/i1", 1},
      {"intro without url", [] { Intros().SetShown(Intro("")); }, "gameintro-", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new engine for each case starts with no keys, which the key count of 1 below relies on.
    engine::testing::HeadlessEngine app;
    c.write();
    auto& prefs = PreferenceStore::Default();
    ASSERT_TRUE(prefs.HasKey(c.key));
    // The fallback -99 is none of the expected values, so a value that cannot be read as an
    // integer does not pass for a stored 0.
    EXPECT_EQ(prefs.GetInt(c.key, -99), c.stored);
    EXPECT_EQ(prefs.Keys().size(), 1u);
    // One line of this kind means that the flag was written once, as a 32-bit integer.
    EXPECT_EQ(app.logs().Count(LogLevel::Info, "typecode: Int32, 9"), 1);
  }
}

TEST(FlagStoresTest, StoredValuesOtherThanOneReadAsTheirStoreSays) {
  engine::testing::HeadlessEngine app;
  auto& prefs = PreferenceStore::Default();
  EXPECT_FALSE(Progress().IsGotOver("c", "a"));
  EXPECT_FALSE(Progress().IsGotOverByAds("c", "a"));
  EXPECT_FALSE(Progress().IsAllUnlocked());
  EXPECT_FALSE(HardMode().IsUnlocked("s"));
  EXPECT_FALSE(Intros().HasShown(Intro("u")));

  // The value 2 separates the two reading rules: "equal to 1" and "not 0" agree on 0 and 1 and
  // differ only on other values.
  prefs.SetInt("ChallengeStorage_GetOver_c_a", 2);
  prefs.SetInt("ChallengeStorage_GetOverByAds_c_a", 2);
  prefs.SetInt("UnlockAllChallengeKey", 2);
  prefs.SetInt("s-hard-mode-unlock", 2);
  prefs.SetInt("gameintro-u", 2);
  // Challenge and hard-mode flags are set only when exactly 1 ...
  EXPECT_FALSE(Progress().IsGotOver("c", "a"));
  EXPECT_FALSE(Progress().IsGotOverByAds("c", "a"));
  EXPECT_FALSE(Progress().IsAllUnlocked());
  EXPECT_FALSE(HardMode().IsUnlocked("s"));
  // ... an intro counts as shown for anything but 0.
  EXPECT_TRUE(Intros().HasShown(Intro("u")));
}

TEST(FlagStoresTest, ChallengePairsAreJoinedWithoutEscaping) {
  engine::testing::HeadlessEngine app;
  // The pair (a, b_c) and the pair (a_b, c) both give the key ChallengeStorage_GetOver_a_b_c, so
  // setting one sets the other. Ids that contain an underscore can therefore collide.
  Progress().SetGotOver("a", "b_c");
  EXPECT_TRUE(Progress().IsGotOver("a_b", "c"));
  EXPECT_FALSE(Progress().IsGotOver("a", "b"));
  // Order matters: this pair ends in b_c_a, which is another key.
  EXPECT_FALSE(Progress().IsGotOver("b_c", "a"));
}

TEST(FlagStoresTest, ClearingByAdsKeepsTheKeyAndUnlockAllLeavesPairsAlone) {
  engine::testing::HeadlessEngine app;
  Progress().SetGotOver("c", "a");
  Progress().SetGotOverByAds("c", "a");
  EXPECT_TRUE(Progress().IsGotOverByAds("c", "a"));
  // Clearing writes 0 instead of deleting the key, and the plain got-over flag has a key of its
  // own that stays 1.
  Progress().ClearGotOverByAds("c", "a");
  EXPECT_FALSE(Progress().IsGotOverByAds("c", "a"));
  EXPECT_TRUE(Progress().IsGotOver("c", "a"));
  EXPECT_TRUE(PreferenceStore::Default().HasKey("ChallengeStorage_GetOverByAds_c_a"));

  // This sets a single separate flag. A pair that was never got over still reads false, so a
  // caller that wants to know whether a challenge is open has to ask for both.
  Progress().UnlockAll();
  EXPECT_TRUE(Progress().IsAllUnlocked());
  EXPECT_FALSE(Progress().IsGotOver("c", "other"));
}

TEST(FlagStoresTest, FlagsLastIntoTheNextRun) {
  // One engine spans the whole test, so the data folder is still there when the preferences are
  // opened again.
  engine::testing::HeadlessEngine app;
  Intros().SetShown(Intro("https://v.example/i1"));
  HardMode().SetUnlocked("s1", true);
  Progress().SetGotOver("c", "a");
  PreferenceStore::CloseDefault();  // the next read opens the file again, as a new run does

  // Another record with the same url is the same intro.
  EXPECT_TRUE(Intros().HasShown(GameIntroData{"https://v.example/i1", 0, 0}));
  // A different url stays unseen, so the flag belongs to one intro and not to intros as a whole.
  EXPECT_FALSE(Intros().HasShown(Intro("https://v.example/i2")));
  EXPECT_TRUE(HardMode().IsUnlocked("s1"));
  EXPECT_TRUE(Progress().IsGotOver("c", "a"));
}

}  // namespace
