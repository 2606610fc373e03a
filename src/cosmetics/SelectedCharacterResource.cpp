/*
 * Resolves the player's stored hero, companion and opponent ids to skins and keeps each result
 * until it is replaced or cleared. The collections searched come from bundled resources at
 * creation and can later be replaced by a downloaded ResourceManager. Start launches that
 * download, and each remote configuration load launches another. The random selections write a new
 * id through PlayerDataPrefs and drop the cached wrapper, so the next getter call resolves again.
 */
#include "cosmetics/SelectedCharacterResource.h"

#include <random>

#include "catalogue/ObjectLoadResult.h"
#include "cosmetics/EmptyCharacterResource.h"
#include "engine/log/Log.h"
#include "online/IRequestResult.h"
#include "online/RemoteConfig.h"
#include "save/IProfileStore.h"
#include "save/PlayerDataPrefs.h"
#include "save/StoreRegistry.h"
#include "util/RandomUtil.h"

namespace {

// A linear search in which the first match wins if ids repeat. Null entries are skipped, and a
// missing collection or unknown id ends in the default empty resource, so the role getters need no
// test of their own.
std::shared_ptr<CharacterResource> FirstWithId(const std::shared_ptr<CharacterResourceCollection>& collection,
                                               const std::string& id) {
  if (collection)
    for (const auto& entry : collection->Resources())
      if (entry && entry->id == id) return entry;
  return EmptyCharacterResource::Default();
}

}  // namespace

void SelectedCharacterResource::OnInstanceCreated() {
  Singleton<SelectedCharacterResource>::OnInstanceCreated();
  if (!resourceManager) resourceManager = engine::Resources::Load<ResourceManager>(kManagerPath);
  if (!heroes) heroes = engine::Resources::Load<CharacterResourceCollection>(kHeroesPath);
  if (!companions) companions = engine::Resources::Load<CharacterResourceCollection>(kCompanionsPath);
  if (!opponents) opponents = engine::Resources::Load<CharacterResourceCollection>(kOpponentsPath);
}

void SelectedCharacterResource::Start() {
  StartCoroutine(LoadResourceManagerCor());
  if (RemoteConfig* config = RemoteConfig::ins.get()) {
    engine::Ref<SelectedCharacterResource> self(this);
    remoteConfigLoad_ = config->onRemoteConfigLoad.Add([self] {
      if (self) self->LoadResourceManager();
    });
  }
}

std::shared_ptr<PrefixedCharacterResource> SelectedCharacterResource::Hero() {
  if (!hero_)
    hero_ = PrefixedCharacterResource::ForHero(FirstWithId(heroes, StoreRegistry::Instance().GetProfileStore().GetInUseHero()));
  return hero_;
}

std::shared_ptr<PrefixedCharacterResource> SelectedCharacterResource::Companion() {
  if (!companion_)
    companion_ = PrefixedCharacterResource::ForCompanion(
        FirstWithId(companions, StoreRegistry::Instance().GetProfileStore().GetInUseCompanion()));
  return companion_;
}

std::shared_ptr<PrefixedCharacterResource> SelectedCharacterResource::Opponent() {
  if (!opponent_)
    opponent_ = PrefixedCharacterResource::ForOpponent(
        FirstWithId(opponents, StoreRegistry::Instance().GetProfileStore().GetInUseOpponent()));
  return opponent_;
}

std::shared_ptr<CharacterResourceCollection> SelectedCharacterResource::GetCollection(const std::string& name) const {
  // Walks pointers to the members, so no shared_ptr is copied until one matches; collections that
  // are unset are passed over.
  for (const auto* collection : {&heroes, &companions, &opponents})
    if (*collection && (*collection)->name == name) return *collection;
  engine::Log::Error(std::string(kUnknownCollectionError) + name);
  return nullptr;
}

bool SelectedCharacterResource::RandomSelect(const std::shared_ptr<CharacterResourceCollection>& collection,
                                             void (*storeInUse)(std::string_view), int index,
                                             std::shared_ptr<PrefixedCharacterResource>& cache) {
  const int count = collection ? static_cast<int>(collection->characterResources.size()) : 0;
  cache.reset();
  if (count <= 1) return false;
  // The early return above guarantees count is at least 2, which keeps the range valid. With 4
  // skins the draw gives 1, 2 or 3, so the first skin is not drawn.
  if (index == -1) index = std::uniform_int_distribution<int>(1, count - 1)(RandomUtil::Generator());
  // The remainder in C++ keeps the sign of index, hence the second step. With count 5, index -2
  // gives -2, then 3, then 3; index 7 gives 2, then 7, then 2.
  const int at = ((index % count) + count) % count;
  const auto& entry = collection->characterResources[static_cast<size_t>(at)];
  // A null entry leaves the stored id as it was, yet the result is still true.
  if (entry) storeInUse(entry->id);
  return true;
}

bool SelectedCharacterResource::RandomHeroSelect(int index) {
  return RandomSelect(heroes, PlayerDataPrefs::SetInUseHero, index, hero_);
}

bool SelectedCharacterResource::RandomCompanionSelect(int index) {
  return RandomSelect(companions, PlayerDataPrefs::SetInUseCompanion, index, companion_);
}

bool SelectedCharacterResource::RandomOPSelect(int index) {
  return RandomSelect(opponents, PlayerDataPrefs::SetInUseOpponent, index, opponent_);
}

void SelectedCharacterResource::LoadResourceManager() { StartCoroutine(LoadResourceManagerCor()); }

// Drives the download by hand instead of just awaiting it, so that every yielded item can be
// checked for a loaded manager before it is passed on to whoever runs this routine.
engine::Routine SelectedCharacterResource::LoadResourceManagerCor() {
  engine::Ref<SelectedCharacterResource> self(this);
  engine::Routine download = ResourceManager::Download(this);
  while (auto item = co_await download.NextYield()) {
    // The holder may be gone when the download resumes, so this test has to come before any use of
    // self.
    if (!self) co_return;
    if (auto result = YieldedAs<ObjectLoadResult>(*item))
      if (auto manager = result->LoadedAsset<ResourceManager>()) self->TakeManager(std::move(manager));
    // Forwarded last, because moving the item earlier would leave nothing reliable to inspect.
    co_yield std::move(*item);
  }
}

// Nothing is assigned until CheckComplete returns an empty reason, so the manager and its three
// collections are replaced together or not at all.
void SelectedCharacterResource::TakeManager(std::shared_ptr<ResourceManager> manager) {
  if (const std::string reason = manager->CheckComplete(); !reason.empty()) {
    engine::Log::Error(std::string(kRefusedError) + reason);
    return;
  }
  resourceManager = manager;
  heroes = manager->heroes;
  companions = manager->companions;
  opponents = manager->opponents;
}
