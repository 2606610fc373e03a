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

namespace {

void LogWritten(const RequestContentResult& content, const std::string& path) {
  engine::Log::Info("Downloaded file: " + std::to_string(content.bodyLength));
  engine::Log::Info("WRITE FILE TO: " + path);
}

}  // namespace

CachedFileDownloader::CachedFileDownloader(engine::Component* host)
    : ServiceBase(host), fileStore(StoreRegistry::Instance().GetFileStore()) {}

bool CachedFileDownloader::HasCachedFile(const std::string& path) {
  if (!fileStore.Exists(path)) return false;
  std::error_code ec;
  if (std::filesystem::file_size(path, ec) > 0 && !ec) return true;
  fileStore.Delete(path);
  return false;
}

void CachedFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                                    std::function<void()> onSuccess, std::function<void()> onFailed,
                                    std::function<void(float)> onProgress, bool allowToCache) {
  engine::Component* runner = host();
  if (!runner) {
    engine::Log::Error("CachedFileDownloader: no host to run the download of " + engine::RedactUrl(fileUrl));
    if (onFailed) onFailed();
    return;
  }
  runner->StartCoroutine(RunWithCallbacks(std::move(fileUrl), std::move(absoluteLocalFilePath), std::move(onSuccess),
                                          std::move(onFailed), std::move(onProgress), allowToCache));
}

engine::Routine CachedFileDownloader::RunWithCallbacks(std::string fileUrl, std::string path,
                                                       std::function<void()> onSuccess, std::function<void()> onFailed,
                                                       std::function<void(float)> onProgress, bool allowToCache) {
  engine::Log::Info("START TO DOWNLOAD FILE: " + engine::RedactUrl(fileUrl) + ", " + (allowToCache ? "True" : "False"));
  if (allowToCache && HasCachedFile(path)) {
    engine::Log::Info("LOAD FILE FROM CACHE: " + path);
    if (onSuccess) onSuccess();
    co_return;
  }
  engine::Routine download = PartFileDownload::Download(webRequestClient(), fileUrl, path);
  while (auto next = co_await download.NextYield()) {
    std::any item = std::move(*next);
    if (auto content = YieldedAs<RequestContentResult>(item)) {
      LogWritten(*content, path);
      if (onSuccess) onSuccess();
    } else if (auto failure = YieldedAs<RequestTextResult>(item)) {
      engine::Log::Error(failure->GetText());
      if (onFailed) onFailed();
    } else if (auto progress = YieldedAs<RequestProgress>(item)) {
      if (onProgress) onProgress(progress->GetProgress());
    }
    co_yield item;
  }
}

engine::Routine CachedFileDownloader::Download(std::string fileUrl, std::string absoluteLocalFilePath,
                                               bool allowToCache) {
  const std::string path = absoluteLocalFilePath;
  engine::Log::Info("START TO DOWNLOAD FILE: " + engine::RedactUrl(fileUrl) + ", " + path);
  if (allowToCache && HasCachedFile(path)) {
    engine::Log::Info("LOAD FILE FROM CACHE: " + path);
    auto bytes = fileStore.ReadBytes(path);
    auto text = fileStore.ReadText(path);
    co_yield std::make_shared<RequestContentResult>(text.value_or(std::string()),
                                                    bytes.value_or(std::vector<uint8_t>()));
    co_return;
  }
  engine::Routine download = PartFileDownload::Download(webRequestClient(), fileUrl, path);
  while (auto next = co_await download.NextYield()) {
    std::any item = std::move(*next);
    if (auto content = YieldedAs<RequestContentResult>(item)) {
      LogWritten(*content, path);
    } else if (auto failure = YieldedAs<RequestTextResult>(item)) {
      engine::Log::Error(failure->GetText());
    } else if (auto progress = YieldedAs<RequestProgress>(item)) {
      engine::Log::Debug(std::to_string(progress->GetProgress()));
    }
    co_yield item;
  }
}
