/*
 * Turns a bundle URL into a local path, then opens the copy already there or streams a new one and
 * opens that. Download checks the URL with LocalPathFor first, so a refused one reaches neither
 * the stores nor the network. PartFileDownload does the transfer and its items pass through to the
 * caller, except the content result, which is swapped for a BundleLoadResult. A stored time and a
 * file work as a pair: the time is written only after the bundle opened.
 */
#include "catalogue/FileDownloader.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "catalogue/AssetBundleCenter.h"
#include "catalogue/BundleFileCheck.h"
#include "catalogue/BundleLoadResult.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AppPaths.h"
#include "engine/store/KeptDataFiles.h"
#include "engine/time/WallClock.h"
#include "online/ApplicationClient.h"
#include "online/PartFileDownload.h"
#include "online/RequestContentResult.h"
#include "online/RequestTextResult.h"
#include "save/AssetCacheTimeStore.h"
#include "save/IFileStore.h"
#include "save/StoreRegistry.h"

namespace {

namespace fs = std::filesystem;

// The path part of an http(s) URL: what follows the host, up to the query
// or fragment. The host ends at the first "/", "?" or "#", so a URL without
// a path ("http://host?x=/a") has none, whatever its query holds.
std::string UrlPath(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  const size_t hostEnd = url.find_first_of("/?#", scheme + 3);
  if (hostEnd == std::string::npos || url[hostEnd] != '/') return {};
  const size_t end = url.find_first_of("?#", hostEnd);
  return url.substr(hostEnd, end == std::string::npos ? std::string::npos : end - hostEnd);
}

bool HasUnsafeSegment(const std::string& path) {
  // Position 0 is the leading "/" that UrlPath puts on a non-empty path. Segments are compared
  // whole, so a name such as "..a" passes.
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view segment(path.data() + start, end - start);
    if (segment == "." || segment == "..") return true;
    start = end + 1;
  }
  for (unsigned char c : path)
    if (c == '\\' || c < 0x20 || c == 0x7f) return true;
  return false;
}

void DeleteQuietly(const std::string& path) {
  // The error_code overload keeps a failed removal from throwing into the routine; a file that is
  // already gone is no error.
  std::error_code ec;
  fs::remove(path, ec);
}

std::shared_ptr<engine::AssetBundle> OpenLocal(const std::string& path) {
  // A missing centre gives the same empty result as a file that does not open.
  AssetBundleCenter* center = AssetBundleCenter::Instance();
  return center ? center->LoadLocalAssetBundle(path, false) : nullptr;
}

}  // namespace

FileDownloader::FileDownloader(engine::Component* host) : ServiceBase(host) {}

std::optional<std::string> FileDownloader::LocalPathFor(const std::string& fileUrl, std::string* why) {
  auto refuse = [&](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!engine::WebRequest::IsWebAddress(fileUrl)) return refuse(engine::WebRequest::kNotWebAddress);
  const std::string path = UrlPath(fileUrl);
  if (path.size() < 2 || path.back() == '/') return refuse("the URL names no file");
  if (HasUnsafeSegment(path)) return refuse("the URL path cannot name a file in the data folder");
  const fs::path root = engine::AppPaths::persistentDataPath().lexically_normal();
  // Joined as text because the "/" operator of fs::path would drop the root when the right side is
  // itself an absolute path.
  const fs::path joined = fs::path(root.string() + path).lexically_normal();
  const fs::path relative = joined.lexically_relative(root);
  // With root "/data", "/data/a/b" becomes "a/b", while a path outside the root starts with ".."
  // or has no relative form at all.
  if (relative.empty() || *relative.begin() == "..") return refuse("the URL path leaves the data folder");
  // Matched on the normal form, so "//prefs.sqlite" cannot slip past as another name.
  if (engine::KeptDataFiles::IsKept(relative.generic_string())) return refuse("the URL path names a file the game keeps");
  return root.string() + path;
}

std::string FileDownloader::NextTemporaryPath() {
  const fs::path folder = ApplicationClient::TemporaryDownloadFolder();
  std::string path;
  // The counter belongs to this instance and the first name is "download-1"; the existence test
  // steps past files left by another instance.
  do {
    path = (folder / ("download-" + std::to_string(++temporaryCount_))).string();
  } while (fs::exists(path));
  return path;
}

engine::Routine FileDownloader::Download(std::string fileUrl, bool allowToCache) {
  std::string why;
  // Worked out even without caching, because this call is also the check that refuses a URL.
  std::optional<std::string> cachedPath = LocalPathFor(fileUrl, &why);
  if (!cachedPath) {
    engine::Log::Error("FileDownloader: refused " + engine::RedactUrl(fileUrl) + ": " + why);
    co_yield std::make_shared<RequestTextResult>("Refused URL: " + why);
    co_return;
  }
  IFileStore& files = StoreRegistry::Instance().GetFileStore();
  IAssetCacheTimeStore& times = StoreRegistry::Instance().GetAssetCacheTimeStore();
  const std::string path = allowToCache ? *cachedPath : NextTemporaryPath();

  if (allowToCache && !times.IsExpired(fileUrl) && files.Exists(path)) {
    std::error_code ec;
    // On failure file_size returns the largest value, which is above 0, so the error code has to
    // be tested too. An empty file falls through to a new download.
    if (fs::file_size(path, ec) > 0 && !ec) {
      auto bundle = OpenLocal(path);
      if (!bundle) {
        DeleteQuietly(path);
        // Delete is given the stamp key, whereas IsExpired and SetTime are given the plain URL.
        times.Delete(AssetCacheTimeStore::StampKey(fileUrl));
      }
      co_yield std::make_shared<BundleLoadResult>(bundle);
      co_return;
    }
  }

  engine::Routine download = PartFileDownload::Download(webRequestClient(), fileUrl, path, BundleFileCheck::Check());
  while (auto next = co_await download.NextYield()) {
    std::any item = std::move(*next);
    if (YieldedAs<RequestContentResult>(item)) {
      engine::Log::Info("WRITE FILE TO: " + path);
      auto bundle = OpenLocal(path);
      if (!bundle) {
        engine::Log::Error("FileDownloader: " + engine::RedactUrl(fileUrl) + " is not an asset bundle");
        DeleteQuietly(path);
      } else if (allowToCache) {
        // Stamped only once the bundle has opened, so a failed open is not taken for a fresh copy.
        // A temporary file gets no time, as it is not looked up by URL again.
        StoreRegistry::Instance().GetAssetCacheTimeStore().SetTime(engine::WallClock::UtcNow(), fileUrl);
      }
      co_yield std::make_shared<BundleLoadResult>(bundle);
      // Skips the forwarding below, so the caller does not see the raw content result, and lets
      // the download routine run to its end.
      continue;
    }
    // A failure is logged and still forwarded, since it is the caller's answer.
    if (auto failure = YieldedAs<RequestTextResult>(item)) engine::Log::Error(failure->GetText());
    co_yield item;
  }
}
