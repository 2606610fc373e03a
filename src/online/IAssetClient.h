#pragma once
// IAssetClient: downloads a file from a URL to a path the caller chooses,
// or answers from the file already there (CachedFileDownloader).
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "online/DownloadCheck.h"
#include "online/IServiceClient.h"

class IAssetClient : public virtual IServiceClient {
 public:
  // Both forms take the caller's check of a downloaded body (see
  // DownloadCheck); without one any whole, non-empty 2xx body is kept.
  //
  // Callback form: runs on the client's host and reports through the
  // callbacks; onSuccess is required, the others may be empty.
  virtual void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void()> onSuccess,
                        std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache,
                        DownloadCheck check = {}) = 0;
  // Routine form: the caller steps it and reads the items it yields.
  virtual engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache,
                                   DownloadCheck check = {}) = 0;
};
