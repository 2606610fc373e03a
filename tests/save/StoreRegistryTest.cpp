// The registry makes each store once and hands out the same object.
#include <gtest/gtest.h>

#include "engine/testing/HeadlessEngine.h"
#include "save/GameIntroStore.h"
#include "save/HardModeUnlockStore.h"
#include "save/IAchievementStore.h"
#include "save/IAssetCacheTimeStore.h"
#include "save/IBannerCacheStore.h"
#include "save/IFileStore.h"
#include "save/IProfileStore.h"
#include "save/IProgressStore.h"
#include "save/StoreRegistry.h"

namespace {

TEST(StoreRegistryTest, EachGetterReturnsTheSameObjectOnEveryCall) {
  engine::testing::HeadlessEngine app;
  StoreRegistry& registry = StoreRegistry::Instance();
  EXPECT_EQ(&registry, &StoreRegistry::Instance());
  EXPECT_EQ(&registry.GetProgressStore(), &registry.GetProgressStore());
  EXPECT_EQ(&registry.GetAchievementStore(), &registry.GetAchievementStore());
  EXPECT_EQ(&registry.GetBannerCacheStore(), &registry.GetBannerCacheStore());
  EXPECT_EQ(&registry.GetProfileStore(), &registry.GetProfileStore());
  EXPECT_EQ(&registry.GetAssetCacheTimeStore(), &registry.GetAssetCacheTimeStore());
  EXPECT_EQ(&registry.GetFileStore(), &registry.GetFileStore());
  EXPECT_EQ(&registry.GetGameIntroStore(), &registry.GetGameIntroStore());
  EXPECT_EQ(&registry.GetHardModeUnlockStore(), &registry.GetHardModeUnlockStore());
}

TEST(StoreRegistryTest, StoresFromTheRegistryShareThePreferenceStore) {
  engine::testing::HeadlessEngine app;
  StoreRegistry& registry = StoreRegistry::Instance();
  // Stores keep no values of their own: a key written through one is seen by
  // another that reads the same key.
  registry.GetProgressStore().Set("shared", 7);
  EXPECT_EQ(registry.GetAchievementStore().Get<int32_t>("shared", 0), 7);
  registry.GetHardModeUnlockStore().Delete("shared");
  EXPECT_EQ(registry.GetGameIntroStore().Get<int32_t>("shared", 0), 0);
}

}  // namespace
