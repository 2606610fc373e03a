#include "app/StaleTemporaries.h"

#include <string>

#include "ads/BannerAds.h"
#include "engine/assets/AssetPackService.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/PreferenceStore.h"
#include "online/PartFileDownload.h"
#include "save/StoreRegistry.h"
#include "util/ImageDownloader.h"

size_t StaleTemporaries::RemoveAll() {
  if (!engine::PreferenceStore::Default().holdsWriterLock()) return 0;
  const size_t removed = StoreRegistry::Instance().RemoveStaleTemporaries() +
                         engine::Application::RemoveStaleDeviceIdTemporaries() +
                         ImageDownloader::RemoveStaleTemporaries() + BannerAds::RemoveStaleTemporaries() +
                         PartFileDownload::RemoveStaleTemporaries() +
                         engine::AssetPackService::Get().RemoveStaleTemporaries();
  if (removed > 0)
    engine::Log::Info("Start-up: removed " + std::to_string(removed) + " temporary file(s) of writes that were cut off");
  return removed;
}
