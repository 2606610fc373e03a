#pragma once
// CachedFileDownloader: the asset client. It copies the file at a URL to an
// absolute local path, or, when caching is allowed, answers from the file
// already at that path (its only cache: no times, no index). It does not
// read the cloud-call switch; callers that must respect it test it first.
//
// Both forms download through PartFileDownload, so an error status, an
// empty body or a cut-off transfer writes nothing and leaves an older file
// in place; only a whole 2xx body replaces the file.
//
// Callback form Download(url, path, onSuccess, onFailed, onProgress, cache):
// a routine on the host. Log "START TO DOWNLOAD FILE: " + url + ", " +
// True/False. A cache hit (a non-empty file at the path) logs "LOAD FILE
// FROM CACHE: " + path and calls onSuccess before the call returns. Else
// each item of the download: progress -> onProgress; the final content ->
// "Downloaded file: " + bytes, "WRITE FILE TO: " + path, onSuccess; a
// failure -> its text to the error log, onFailed. Exactly one of onSuccess
// and onFailed is called.
//
// Routine form Download(url, path, cache): log "START TO DOWNLOAD FILE: " +
// url + ", " + path. A cache hit yields one RequestContentResult with the
// file's text and bytes and ends. Else one item for each item of the
// download: progress (its fraction at debug level), the final content
// result, or the failure (error log).
//
// A zero-length file at the path is no cache hit: it is deleted and fetched
// again. URLs reach the log without their query.
#include <functional>
#include <string>

#include "online/IAssetClient.h"
#include "online/ServiceBase.h"

class IFileStore;

class CachedFileDownloader : public ServiceBase, public IAssetClient {
 public:
  explicit CachedFileDownloader(engine::Component* host);

  void Download(std::string fileUrl, std::string absoluteLocalFilePath, std::function<void()> onSuccess,
                std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache) override;
  engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache) override;

 private:
  // True when a usable cached copy is at `path`; an empty file is removed.
  bool HasCachedFile(const std::string& path);
  engine::Routine RunWithCallbacks(std::string fileUrl, std::string path, std::function<void()> onSuccess,
                                   std::function<void()> onFailed, std::function<void(float)> onProgress,
                                   bool allowToCache);

  IFileStore& fileStore;
};
