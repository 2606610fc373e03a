#pragma once
// FileDownloader: the file-downloader client. Download(url, allowToCache)
// fetches an asset bundle into the data folder and yields exactly one
// answer: a BundleLoadResult (the bundle opened through AssetBundleCenter,
// or none when the file did not open) or a RequestTextResult; progress
// items come before it.
//
// Where: the data folder + the URL's path (what follows the host, which
// ends at the first "/", "?" or "#"; with the URL's own escaping, without
// query or fragment), so http://host/bundles/song1 lands in
// "<data>/bundles/song1", and "http://host?x=/bundles/song1" names no file.
// A URL that is not http or https, or whose path is empty, has a "." or
// ".." segment, a backslash or a control character, would leave the data
// folder, or names a file or folder that a store keeps there (or anything
// under one; see engine::KeptDataFiles), is refused with a
// RequestTextResult: nothing is sent, written or deleted.
//
// With caching, a copy is used when its time (asset-cache-time store, UTC,
// "NHEXSONG" hours; no time counts as expired) is fresh and a non-empty file
// is there: no request. Otherwise the body streams into "<path>.part" and
// replaces the file only after a whole, non-empty 2xx answer that opens as
// a bundle (PartFileDownload with BundleFileCheck): "HTTP error " + code,
// "Empty downloaded file!", "Downloaded file is not valid!" (an HTML page
// sent with 200, a damaged archive) or a cut-off transfer write nothing and
// leave an older file in place, byte for byte. A new file that opens
// records the UTC time under the URL. A cached copy that does not open is
// deleted with its time, so the next call fetches it again.
//
// Without caching (no caller does that) the download goes to a file of its
// own in "Cached/tmp/" under the data folder, which ApplicationClient
// empties at start, and that file is opened.
#include <optional>
#include <string>

#include "online/IFileDownloaderClient.h"
#include "online/ServiceBase.h"

class FileDownloader : public ServiceBase, public IFileDownloaderClient {
 public:
  explicit FileDownloader(engine::Component* host);

  engine::Routine Download(std::string fileUrl, bool allowToCache) override;

  // The local file for `fileUrl`, or nothing with the reason in `why`.
  static std::optional<std::string> LocalPathFor(const std::string& fileUrl, std::string* why = nullptr);

 private:
  std::string NextTemporaryPath();
  int temporaryCount_ = 0;
};
