#pragma once
// IAssetClient: downloads a file from a URL to a path the caller chooses,
// or answers from the file already there (CachedFileDownloader).
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "online/IServiceClient.h"

class IAssetClient : public virtual IServiceClient {
 public:
  // Callback form: runs on the client's host and reports through the
  // callbacks; onSuccess is required, the others may be empty.
  virtual void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void()> onSuccess,
                        std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache) = 0;
  // Routine form: the caller steps it and reads the items it yields.
  virtual engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache) = 0;
};
