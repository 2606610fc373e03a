#pragma once
// FileWebTransport: serves "file://" URLs and plain paths inside the
// streaming-assets folder through the WebRequest type. Each request is read
// whole at the next Poll (local files are small and a read is quick), as
// status 200 with the bytes, or 404 when no such file exists. Only GET and
// HEAD make sense for files; other methods are refused.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebTransport.h"

namespace engine {

class FileWebTransport : public WebTransport {
 public:
  // The local file a URL names, or nothing: `why` is then empty for a URL
  // that is simply not local (http, ...), and says why a local one is refused.
  //  - "file:///abs/path" or "file://localhost/abs/path", percent-decoded;
  //  - a packaged address, "jar:file://" + package + "!/assets/" + path: the
  //    file inside the streaming-assets folder (AppPaths::PackagedFilePath);
  //  - a plain path: relative ones are taken from the streaming-assets
  //    folder, and the result must lie inside that folder.
  static std::optional<std::filesystem::path> LocalPath(std::string_view url, std::string* why);

  void Begin(std::shared_ptr<WebTransfer> transfer) override;
  void Cancel(WebTransfer& transfer) override;
  void Poll() override;
  size_t activeCount() const override;

 private:
  static void Serve(WebTransfer& transfer);

  std::vector<std::shared_ptr<WebTransfer>> queue_;
};

}  // namespace engine
