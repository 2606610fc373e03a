#pragma once
// CachedFileDownloader: the asset client. It copies the file at a URL to an
// absolute local path, or, when caching is allowed, answers from the file
// already at that path (its only cache: no times, no index). It does not
// read the cloud-call switch; callers that must respect it test it first.
//
// Both forms download through PartFileDownload, so an error status, an
// empty body, a cut-off transfer or a body that fails the caller's check
// writes nothing and leaves an older file in place; only a whole 2xx body
// that passes the check replaces the file.
//
// Callback form Download(url, path, onSuccess, onFailed, onProgress, cache,
// check): a routine on the host. Log "START TO DOWNLOAD FILE: " + url + ", "
// + True/False. A cache hit (a non-empty file at the path) logs "LOAD FILE
// FROM CACHE: " + path and calls onSuccess before the call returns. Else
// each item of the download: progress -> onProgress; the final content ->
// "Downloaded file: " + bytes, "WRITE FILE TO: " + path, onSuccess; a
// failure -> its text to the error log, onFailed. Exactly one of onSuccess
// and onFailed is called.
//
// Routine form Download(url, path, cache, check): log "START TO DOWNLOAD
// FILE: " + url + ", " + path. A cache hit yields one RequestContentResult
// with the file's text and bytes and ends. Else one item for each item of
// the download: progress (its fraction at debug level), the final content
// result, or the failure (error log).
//
// Both forms are one routine (Run); the callback form only adds the
// callbacks and does not read a cached file it does not hand out.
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
                std::function<void()> onFailed, std::function<void(float)> onProgress, bool allowToCache,
                DownloadCheck check) override;
  engine::Routine Download(std::string fileUrl, std::string absoluteLocalFilePath, bool allowToCache,
                           DownloadCheck check) override;

 private:
  // How one download reports: the callback form's callbacks, or none.
  struct Listener {
    std::function<void()> onSuccess;
    std::function<void()> onFailed;
    std::function<void(float)> onProgress;
    bool yieldsCachedFile = false;  // the routine form hands a cache hit out as content
  };

  // True when a usable cached copy is at `path`; an empty file is removed.
  bool HasCachedFile(const std::string& path);
  engine::Routine Run(std::string fileUrl, std::string path, bool allowToCache, DownloadCheck check,
                      Listener listener);

  IFileStore& fileStore;
};
