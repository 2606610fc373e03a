/*
 * Builds the process-wide manager object in a fixed order: old temporaries are removed, content is
 * registered, and only then are catalogues loaded and components added. The components are created
 * while their hooks are held back, so fields set after AddComponent are in place when the hooks
 * run.
 */
#include "app/GameProcessObject.h"

#include "app/DeploymentSettings.h"
#include "app/LevelController.h"
#include "app/StaleTemporaries.h"
#include "catalogue/CatalogueContent.h"
#include "catalogue/SongData.h"
#include "catalogue/SongDataLoaderController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "media/SoundManager.h"
#include "online/ApplicationClient.h"
#include "online/NetworkConnectionStatus.h"
#include "online/RemoteConfig.h"
#include "online/backend/GSRestAPI.h"

namespace {

// The reachability check the screens ask before an online action; its poll
// stays off until something turns it on.
void AddNetworkStatus(engine::GameObject* object) {
  auto* status = object->AddComponent<NetworkConnectionStatus>();
  status->checkNetworkURL = DeploymentSettings::Load().NetworkCheckUrl();
  status->checkNetworkTime = 5;
  status->checkNetworkCount = 3;
  status->activeOnEnable = false;
}

const bool kResetRegistered = [] {
  engine::World::RegisterStaticReset([] { GameProcessObject::registerContent = nullptr; });
  return true;
}();

}  // namespace

engine::GameObject* GameProcessObject::Create(bool withSceneManagers) {
  StaleTemporaries::RemoveAll();
  // An empty std::function throws when called, hence the test.
  if (registerContent) registerContent();
  CatalogueContent::RegisterForWorld();
  // LevelController::Awake builds its song list and passes on its catalogues, so `songData` and
  // `eventSongData` must be set before it runs. Without the hold, AddComponent could run Awake
  // before the assignments below.
  return engine::World::Current()->BuildWithHooksHeld([withSceneManagers] {
    engine::GameObject* object = engine::GameObject::New(kName);
    auto catalogue = engine::Resources::Load<SongData>(CatalogueContent::kMainCatalogue);
    if (withSceneManagers) {
      object->AddComponent<RemoteConfig>();
      auto* level = object->AddComponent<LevelController>();
      level->songData = catalogue;
      level->eventSongData = engine::Resources::Load<SongData>(CatalogueContent::kEventCatalogue);
      object->AddComponent<SoundManager>();
    }
    object->AddComponent<ApplicationClient>();
    object->AddComponent<GSRestAPI>();  // the REST backend, stage LIVE, backup off
    AddNetworkStatus(object);
    // Shares the catalogue that was loaded above, and is added whether or not the scene managers
    // are.
    object->AddComponent<SongDataLoaderController>()->defaultSongData = catalogue;
    return object;
  });
}
