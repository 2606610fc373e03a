#pragma once
// IFileDownloaderClient: downloads an asset bundle into the data folder,
// keeps it for a limited time and hands back the opened bundle
// (FileDownloader).
#include <string>

#include "engine/routine/Routine.h"
#include "online/IServiceClient.h"

class IFileDownloaderClient : public virtual IServiceClient {
 public:
  virtual engine::Routine Download(std::string fileUrl, bool allowToCache) = 0;
};
