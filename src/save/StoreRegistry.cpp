/*
 * Owns the game's stores and makes each on first request through Obtain, which fills an empty slot
 * and otherwise returns what is there. The concrete store types are named only in this source
 * file, so callers of the interface getters depend on the interfaces alone. Clear empties the
 * slots again when the engine runs its static resets.
 */
#include "save/StoreRegistry.h"

#include <string>

#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "save/AchievementStore.h"
#include "save/AssetCacheTimeStore.h"
#include "save/BannerCacheStore.h"
#include "save/BinaryFileStore.h"
#include "save/FileStore.h"
#include "save/GameIntroStore.h"
#include "save/HardModeUnlockStore.h"
#include "save/ProfileStore.h"
#include "save/ProgressStore.h"

// Defined here and not in the header, where the stores are only forward declared: destroying a
// unique_ptr's object needs the complete type.
StoreRegistry::StoreRegistry() = default;
StoreRegistry::~StoreRegistry() = default;

StoreRegistry& StoreRegistry::Instance() {
  // Made once and never destroyed, so nothing at process exit can reach a
  // registry that is already gone.
  static StoreRegistry* const instance = [] {
    auto* registry = new StoreRegistry;
    // The callback keeps a raw pointer, which stays valid because the registry is never deleted.
    engine::World::RegisterStaticReset([registry] { registry->Clear(); });
    return registry;
  }();
  return *instance;
}

void StoreRegistry::Clear() {
  progress_.reset();
  achievement_.reset();
  bannerCache_.reset();
  profile_.reset();
  assetCacheTime_.reset();
  file_.reset();
  gameIntro_.reset();
  hardModeUnlock_.reset();
}

IProgressStore& StoreRegistry::GetProgressStore() { return Obtain<ProgressStore>(progress_); }
IAchievementStore& StoreRegistry::GetAchievementStore() { return Obtain<AchievementStore>(achievement_); }
IBannerCacheStore& StoreRegistry::GetBannerCacheStore() { return Obtain<BannerCacheStore>(bannerCache_); }
IProfileStore& StoreRegistry::GetProfileStore() { return Obtain<ProfileStore>(profile_); }
IAssetCacheTimeStore& StoreRegistry::GetAssetCacheTimeStore() { return Obtain<AssetCacheTimeStore>(assetCacheTime_); }
IFileStore& StoreRegistry::GetFileStore() { return Obtain<FileStore>(file_); }
GameIntroStore& StoreRegistry::GetGameIntroStore() { return Obtain<GameIntroStore>(gameIntro_); }
HardModeUnlockStore& StoreRegistry::GetHardModeUnlockStore() { return Obtain<HardModeUnlockStore>(hardModeUnlock_); }

size_t StoreRegistry::RemoveStaleTemporaries() {
  // A result of 0 can therefore mean that no sweep was made, not just that nothing was found.
  if (!engine::PreferenceStore::Default().holdsWriterLock()) return 0;
  return BinaryFileStore::Instance().RemoveStaleTemporaries();
}
