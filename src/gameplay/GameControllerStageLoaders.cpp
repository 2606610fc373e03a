// GameController: two ways to a stage besides the set-up's own, a bundle
// file on the device and a download followed by the set-up. The game flow
// does not use them; tools and later modes may.
#include <string>

#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/PrefabAssetKind.h"
#include "catalogue/Song.h"
#include "catalogue/TemplateObjects.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "gameplay/GameController.h"
#include "online/IRequestResult.h"
#include "online/RequestContentResult.h"
#include "online/RequestTextResult.h"
#include "save/IProfileStore.h"
#include "save/StoreRegistry.h"

engine::GameObject* GameController::LoadMapFromBundle(const std::string& path) {
  std::string error;
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Open(path, &error);
  if (!bundle) {
    engine::Log::Error("GameController: the stage bundle " + path + " does not open: " + error);
    return nullptr;
  }
  for (const std::string& name : bundle->GetAllAssetNames()) {
    const engine::BundleAssetEntry* entry = bundle->FindAsset(name);
    if (!entry || entry->kind != PrefabAssetKind::kKind) continue;
    std::shared_ptr<engine::Template> stage = bundle->LoadAsset<engine::Template>(name);
    if (!stage) continue;
    // Held so that the template outlives this call; a bundle that failed
    // leaves the one held before in place.
    mapAssetBundle = bundle;
    return TemplateObjects::Get(stage);
  }
  engine::Log::Error("GameController: the stage bundle " + path + " holds no object template");
  return nullptr;
}

engine::Routine GameController::DownloadMapAndLoadSong(std::shared_ptr<Song> song) {
  engine::Ref<GameController> self(this);
  AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
  if (!song || !delivery) {
    ErrorDownLoadMap(song);
    co_return;
  }
  // The delivery shows "Downloading map <name>...<p>%" while the bundle
  // comes, and keeps a body only when it opens as a bundle that holds its
  // map. Its items are yielded on: each is the wait of a frame, and whoever
  // drives this routine may read them too.
  bool downloaded = false;
  engine::Routine download = delivery->CheckAndDownloadMap(song, false);
  while (auto item = co_await download.NextYield()) {
    if (YieldedAs<RequestTextResult>(*item)) downloaded = false;
    if (YieldedAs<RequestContentResult>(*item)) downloaded = true;
    co_yield *item;
    if (!self) co_return;
  }
  delivery = AssetDeliveryDownload::Instance();
  if (downloaded && delivery && delivery->IsDownloaded(*song))
    StoreRegistry::Instance().GetProfileStore().SetSongAssetTime(song->id, engine::WallClock::LocalNow());
  // The set-up reports a stage that is still missing (ErrorDownLoadMap).
  co_await self->LoadSongRoutine(song);
}
