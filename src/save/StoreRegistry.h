#pragma once
// StoreRegistry: the one way to the game's stores. Each getter makes its
// store on its first call and returns that same object afterwards; a store
// never asked for is never made. The stores are reached through their
// interfaces, except the intro and hard-mode stores (concrete classes).
//
// The stores hold no state (every call reaches the current world's
// preference store or the file system). A registered static reset empties
// every slot when a new World starts, so each test world begins with nothing
// made; a returned reference is therefore good until the next World starts
// (the game makes one World for the whole run). Main thread only; no locking.
#include <memory>

class IProgressStore;
class IAchievementStore;
class IBannerCacheStore;
class IProfileStore;
class IAssetCacheTimeStore;
class IFileStore;
class GameIntroStore;
class HardModeUnlockStore;

class StoreRegistry {
 public:
  static StoreRegistry& Instance();

  IProgressStore& GetProgressStore();
  IAchievementStore& GetAchievementStore();
  IBannerCacheStore& GetBannerCacheStore();
  IProfileStore& GetProfileStore();
  IAssetCacheTimeStore& GetAssetCacheTimeStore();
  IFileStore& GetFileStore();
  GameIntroStore& GetGameIntroStore();
  HardModeUnlockStore& GetHardModeUnlockStore();

  // Start-up: removes what file writes of the registry's stores left behind
  // when their process was killed mid-way: the object files' temporaries in
  // the data folder. Only the process that holds the preference store's
  // writer lock sweeps, so a second copy of the game never touches the files
  // of the one that is running. The preference store has no temporaries of
  // its own, and the file store writes only where its callers say (the
  // downloads, which sweep their own); StaleTemporaries sweeps every writer.
  // The number removed.
  size_t RemoveStaleTemporaries();

  StoreRegistry(const StoreRegistry&) = delete;
  StoreRegistry& operator=(const StoreRegistry&) = delete;

 private:
  StoreRegistry();
  ~StoreRegistry();

  template <class Store, class Slot>
  static Slot& Obtain(std::unique_ptr<Slot>& slot) {
    if (!slot) slot = std::make_unique<Store>();
    return *slot;
  }
  void Clear();

  std::unique_ptr<IProgressStore> progress_;
  std::unique_ptr<IAchievementStore> achievement_;
  std::unique_ptr<IBannerCacheStore> bannerCache_;
  std::unique_ptr<IProfileStore> profile_;
  std::unique_ptr<IAssetCacheTimeStore> assetCacheTime_;
  std::unique_ptr<IFileStore> file_;
  std::unique_ptr<GameIntroStore> gameIntro_;
  std::unique_ptr<HardModeUnlockStore> hardModeUnlock_;
};
