/*
 * Waits for the catalogue step to end, then fetches the song maps strictly one after another and
 * logs whether each arrived.
 */
#include "devtools/ContentCheckDelivery.h"

#include <memory>
#include <vector>

#include "app/LevelController.h"
#include "catalogue/AssetDeliveryDownload.h"
#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "catalogue/SongDataLoaderController.h"
#include "engine/core/Objects.h"
#include "engine/log/Log.h"

void ContentCheckDelivery::Start() { StartCoroutine(Run()); }

engine::Routine ContentCheckDelivery::Run() {
  co_await engine::WaitUntil([] {
    if (SongDataLoaderController::isDownloaded) return true;
    auto* loader = engine::FindObjectOfType<SongDataLoaderController>();
    // Without a loader in the scene there is nothing to wait for, so the wait ends.
    return !loader || loader->HasEnded();
  });
  std::vector<std::shared_ptr<Song>> songs;
  // A copy of the list keeps the songs alive and the loop valid while the routine is suspended in
  // a download.
  if (LevelController::ins && LevelController::ins->songData) songs = LevelController::ins->songData->listSong;
  for (const std::shared_ptr<Song>& song : songs) {
    AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    if (!delivery) co_return;
    co_await delivery->CheckAndDownloadMap(song, true);
    // Looked up again because the instance may have gone during the await.
    delivery = AssetDeliveryDownload::Instance();
    const bool found = delivery && delivery->IsLoaded(*song) && delivery->GetMap(*song);
    engine::Log::Info("ContentCheck: map " + song->id + (found ? " found" : " missing"));
  }
  engine::Log::Info("ContentCheck: maps done");
}
