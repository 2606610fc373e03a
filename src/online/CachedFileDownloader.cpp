/*
 * Serves a file from its local path when caching allows it and otherwise downloads it, reporting
 * through callbacks or yielded items. Both public forms build a Listener and pass it to Run, which
 * checks the cache first, then forwards each item of PartFileDownload. The callback form needs a
 * live host to run the routine; the other form leaves running it to the caller.
 */
#include "online/CachedFileDownloader.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/log/Log.h"
#include "online/PartFileDownload.h"
#include "online/RequestContentResult.h"
#include "online/RequestProgress.h"
#include "online/RequestTextResult.h"
#include "save/IFileStore.h"
#include "save/StoreRegistry.h"

CachedFileDownloader::CachedFileDownloader(engine::Component* host)
    : ServiceBase(host), fileStore(StoreRegistry::Instance().GetFileStore()) {}

bool CachedFileDownloader::HasCachedFile(const std::string& path) {
  if (!fileStore.Exists(path)) return false;
  std::error_code ec;
  // The !ec test matters: on an error file_size returns the largest uintmax_t value, which would
  // pass as a non-empty file. A file whose size cannot be read is therefore deleted and fetched
  // again, like an empty one.
  if (std::filesystem::file_size(path, ec) > 0 && !ec) return true;
  fileStore.Delete(path);
  return false;
}

void CachedFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                                    std::function<void()> onSuccess, std::function<void()> onFailed,
                                    std::function<void(float)> onProgress, bool allowToCache, DownloadCheck check) {
  // With no host nothing could run the routine, so the failure is reported at once, before the
  // call returns.
  engine::Component* runner = host();
  if (!runner) {
    engine::Log::Error("CachedFileDownloader: no host to run the download of " + engine::RedactUrl(fileUrl));
    if (onFailed) onFailed();
    return;
  }
  engine::Log::Info("START TO DOWNLOAD FILE: " + engine::RedactUrl(fileUrl) + ", " + (allowToCache ? "True" : "False"));
  Listener listener{std::move(onSuccess), std::move(onFailed), std::move(onProgress), false};
  runner->StartCoroutine(
      Run(std::move(fileUrl), std::move(absoluteLocalFilePath), allowToCache, std::move(check), std::move(listener)));
}

// A plain function, not a coroutine: the log line is written at the call itself, and the caller
// gets Run's routine. Its Listener has no callbacks, so Run reports to it through yielded items
// alone.
engine::Routine CachedFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                                               bool allowToCache, DownloadCheck check) {
  engine::Log::Info("START TO DOWNLOAD FILE: " + engine::RedactUrl(fileUrl) + ", " + absoluteLocalFilePath);
  return Run(std::move(fileUrl), std::move(absoluteLocalFilePath), allowToCache, std::move(check),
             Listener{{}, {}, {}, true});
}

// The parameters are taken by value so that the coroutine owns them; references could dangle once
// it suspends and the caller's strings are gone.
engine::Routine CachedFileDownloader::Run(std::string fileUrl, std::string path, bool allowToCache,
                                          DownloadCheck check, Listener listener) {
  if (allowToCache && HasCachedFile(path)) {
    engine::Log::Info("LOAD FILE FROM CACHE: " + path);
    if (listener.onSuccess) listener.onSuccess();
    if (listener.yieldsCachedFile) {
      auto bytes = fileStore.ReadBytes(path);
      auto text = fileStore.ReadText(path);
      // If a read fails, its part of the result is empty; the hit is still yielded as content, not
      // as a failure.
      co_yield std::make_shared<RequestContentResult>(text.value_or(std::string()),
                                                      bytes.value_or(std::vector<uint8_t>()));
    }
    co_return;
  }
  engine::Routine download = PartFileDownload::Download(webRequestClient(), fileUrl, path, std::move(check));
  // NextYield gives an empty value when the download has ended, which ends the loop.
  while (auto next = co_await download.NextYield()) {
    std::any item = std::move(*next);
    // An item is tested for one type after another: content means success, a text result means
    // failure, and progress may come many times.
    if (auto content = YieldedAs<RequestContentResult>(item)) {
      engine::Log::Info("Downloaded file: " + std::to_string(content->bodyLength));
      engine::Log::Info("WRITE FILE TO: " + path);
      if (listener.onSuccess) listener.onSuccess();
    } else if (auto failure = YieldedAs<RequestTextResult>(item)) {
      engine::Log::Error(failure->GetText());
      if (listener.onFailed) listener.onFailed();
    } else if (auto progress = YieldedAs<RequestProgress>(item)) {
      engine::Log::Debug(std::to_string(progress->GetProgress()));
      if (listener.onProgress) listener.onProgress(progress->GetProgress());
    }
    // Passed on after the callbacks have run, and whatever its type, so an item that matches none
    // of the three still reaches the routine's reader.
    co_yield item;
  }
}
