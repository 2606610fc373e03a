/*
 * Answers requests for local files by turning a URL into a path and feeding the file to the
 * receiver through the same calls a network transfer makes: status, headers, body chunks, then
 * OnFinished. Begin only queues a transfer; the work happens in Poll, which serves the batch
 * present when it starts. LocalPath decides what counts as local, and Serve applies it to each
 * transfer taken. Cancel blanks a queue slot instead of removing it, so that Poll can keep
 * indexing the queue.
 */
#include "engine/net/FileWebTransport.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/store/AppPaths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr size_t kChunkSize = 64 * 1024;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A '%' must be followed by two hex digits, so "a%20b" gives "a b" while "%4" and "%zz" yield
// nothing. A decoded NUL is refused too, since the system's file calls would end the path there.
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return std::nullopt;
    out += c;
    i += 2;
  }
  return out;
}

bool HasScheme(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  return std::all_of(url.begin(), url.begin() + colon, [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

// Compares only the text of the paths, so `path` must be normalized first. With folder /s, /s/a
// gives "a" and is inside; /t/a gives "../t/a" and is not.
bool IsInside(const fs::path& path, const fs::path& folder) {
  fs::path rel = path.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != ".." && !rel.is_absolute();
}

}  // namespace

std::optional<fs::path> FileWebTransport::LocalPath(std::string_view url, std::string* why) {
  if (why) why->clear();
  auto refuse = [&](const char* reason) -> std::optional<fs::path> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (url.starts_with(AppPaths::kPackagedScheme)) return AppPaths::PackagedFilePath(url, why);
  if (url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      })) {
    std::string_view rest = url.substr(7);
    // The query and fragment are cut before decoding, so an escaped %3F or %23 stays part of the
    // file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    if (!rest.starts_with('/')) return refuse("file URL names another host");
    auto decoded = PercentDecode(rest);
    if (!decoded) return refuse("malformed file URL");
    return fs::path(*decoded).lexically_normal();
  }
  if (HasScheme(url)) return std::nullopt;
  if (url.empty()) return refuse("empty URL");
  fs::path streaming = AppPaths::streamingAssetsPath();
  fs::path path = fs::path(url);
  if (path.is_relative()) path = streaming / path;
  // Normalizing resolves "..", so that a path such as "a/../../x" is seen to leave the folder.
  path = path.lexically_normal();
  if (!IsInside(path, streaming)) return refuse("path is outside the streaming-assets folder");
  return path;
}

void FileWebTransport::Begin(std::shared_ptr<WebTransfer> transfer) { queue_.push_back(std::move(transfer)); }

void FileWebTransport::Cancel(WebTransfer& transfer) {
  for (auto& t : queue_)
    if (t.get() == &transfer) t.reset();
}

size_t FileWebTransport::activeCount() const {
  return static_cast<size_t>(std::count_if(queue_.begin(), queue_.end(), [](const auto& t) { return t != nullptr; }));
}

void FileWebTransport::Poll() {
  // A finishing transfer's callbacks may cancel others in this batch (they
  // are then null) or queue new ones (behind the batch, served next poll).
  size_t count = queue_.size();
  // Indexes are used because a callback may grow the queue and move its storage. Moving the
  // pointer out keeps the transfer alive while it is served and leaves a null slot, so it no
  // longer counts as active.
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<WebTransfer> transfer = std::move(queue_[i]);
    if (transfer) Serve(*transfer);
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void FileWebTransport::Serve(WebTransfer& transfer) {
  const WebRequestParams& params = transfer.params();
  std::string why;
  auto path = LocalPath(params.url, &why);
  if (!path) {
    transfer.OnFinished({true, why.empty() ? "not a local URL" : why, 0});
    return;
  }
  if (params.method != "GET" && params.method != "HEAD") {
    transfer.OnFinished({true, "local files support only GET and HEAD", 0});
    return;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) {
    transfer.OnStatus(404);
    transfer.OnFinished({false, {}, 404});
    return;
  }
  std::ifstream in(*path, std::ios::binary);
  uint64_t size = fs::file_size(*path, ec);
  if (!in || ec) {
    transfer.OnFinished({true, "cannot read " + path->string(), 0});
    return;
  }
  transfer.OnStatus(200);
  if (!transfer.OnHeader("Content-Length", std::to_string(size))) {
    transfer.OnFinished({true, "stopped by the receiver", 0});
    return;
  }
  if (params.method == "HEAD") {
    transfer.OnFinished({false, {}, 200});
    return;
  }
  std::vector<uint8_t> buffer(kChunkSize);
  uint64_t received = 0;
  // The last read is usually short and sets the fail state, but gcount still reports its bytes, so
  // they are delivered before the loop ends. A file of 150000 bytes arrives as 65536, 65536 and
  // 18928.
  while (in) {
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    auto n = static_cast<size_t>(in.gcount());
    if (n == 0) break;
    received += n;
    if (!transfer.OnBody(std::span<const uint8_t>(buffer.data(), n))) {
      transfer.OnFinished({true, "stopped by the receiver", 0});
      return;
    }
    transfer.OnProgress(received, std::max(size, received));
  }
  // Reaching the end sets eof and fail but not bad, so only a real read error lands here.
  if (in.bad()) {
    transfer.OnFinished({true, "cannot read " + path->string(), 0});
    return;
  }
  transfer.OnFinished({false, {}, 200});
}

}  // namespace engine
