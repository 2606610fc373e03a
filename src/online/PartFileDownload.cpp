/*
 * Streams a download into a side file, tests it there and renames it onto the target only after it
 * has passed. The transport's routine is stepped inside this one, and its items are passed on or
 * replaced by a failure text. A separate start-up sweep clears temporaries left by interrupted
 * writes.
 */
#include "online/PartFileDownload.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/store/AppPaths.h"
#include "engine/store/AtomicFile.h"
#include "online/IWebRequestClient.h"
#include "online/RequestContentResult.h"
#include "online/RequestTextResult.h"

namespace PartFileDownload {
namespace {

namespace fs = std::filesystem;

// The error_code overload reports a failed delete without throwing, and a missing file is no
// error; the outcome is ignored.
void RemoveQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

engine::Routine Download(IWebRequestClient& client, std::string url, std::string path, DownloadCheck check) {
  if (!engine::WebRequest::IsWebAddress(url)) {
    co_yield std::make_shared<RequestTextResult>(std::string("Download: ") + engine::WebRequest::kNotWebAddress);
    co_return;
  }
  const fs::path part = path + std::string(kPartSuffix);
  RemoveQuietly(part);
  engine::Routine request = client.Download(url, part.string(), check.maxBodyBytes);
  while (auto next = co_await request.NextYield()) {
    std::any item = std::move(*next);
    auto content = YieldedAs<RequestContentResult>(item);
    if (!content) {
      // A text result from the transport means failure, so the part is removed; progress items
      // pass through and leave it in place.
      if (YieldedAs<RequestTextResult>(item)) RemoveQuietly(part);
      co_yield item;
      continue;
    }
    if (!content->IsSuccessStatus()) {
      RemoveQuietly(part);
      co_yield std::make_shared<RequestTextResult>("HTTP error " + std::to_string(content->StatusCode()));
      continue;
    }
    if (content->bodyLength == 0) {
      RemoveQuietly(part);
      engine::Log::Error("Empty downloaded file: " + engine::RedactUrl(url));
      co_yield std::make_shared<RequestTextResult>("Empty downloaded file!");
      continue;
    }
    // Runs on the closed-off side name, so a refused body never replaces an older file; an empty
    // accepts skips this test.
    if (check.accepts && !check.accepts(part.string())) {
      RemoveQuietly(part);
      engine::Log::Error("Downloaded file is not valid: " + engine::RedactUrl(url));
      co_yield std::make_shared<RequestTextResult>(DownloadCheck::kNotValid);
      continue;
    }
    std::error_code ec;
    // For "a.png" this moves "a.png.part" over it, replacing an older file.
    fs::rename(part, path, ec);
    if (ec) {
      RemoveQuietly(part);
      co_yield std::make_shared<RequestTextResult>("Could not write " + path + ": " + ec.message());
      continue;
    }
    // The transport was given the ".part" name, which no longer exists after the rename, so the
    // result must name the final path.
    content->bodyFile = path;
    co_yield content;
  }
}

size_t RemoveStaleTemporaries() {
  return engine::RemoveStaleTemporariesBelow(engine::AppPaths::persistentDataPath(),
                                             [](std::string_view target) { return target.ends_with(kPartSuffix); });
}

}  // namespace PartFileDownload
