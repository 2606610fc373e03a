/*
 * Runs a real HTTP server on a loopback port in its own thread, giving tests chosen answers such
 * as cut-off, chunked, compressed, stalled or redirected ones. The registered methods all lead to
 * Dispatch, which picks a route under the mutex and then runs its handler; the Serve functions are
 * ready-made handlers added through Handle. Long-running bodies watch stopping_, which Stop sets
 * before it ends the server, so that joining the thread does not wait on a stalled answer.
 */
#include "engine/testing/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace engine::testing {

namespace {

constexpr const char* kOctets = "application/octet-stream";
// Upper limit for one write of a declared-length body, and so for the size of its buffer.
constexpr size_t kPieceBytes = 64 * 1024;

// gzip framing (window bits 15 + 16) of `count` zero bytes, fed in pieces so
// the plain bytes are never held whole.
std::string GzipOfZeros(uint64_t count) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("HttpTestServer: deflateInit2 failed");
  std::vector<unsigned char> zeros(1 << 16, 0);
  std::vector<unsigned char> out(1 << 16);
  std::string encoded;
  int rc = Z_OK;
  // Feeds at most 64 KiB per pass and asks for the end of the stream with the last piece: 100000
  // bytes go in as 65536 with Z_NO_FLUSH, then 34464 with Z_FINISH. A count of 0 still makes one
  // pass, which yields a valid empty gzip stream.
  do {
    uInt piece = static_cast<uInt>(std::min<uint64_t>(count, zeros.size()));
    count -= piece;
    z.next_in = zeros.data();
    z.avail_in = piece;
    const int flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled output buffer means deflate may hold more, so it is called again until
    // it leaves room.
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      rc = deflate(&z, flush);
      encoded.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  } while (count > 0);
  deflateEnd(&z);
  // Checked after deflateEnd, so the compressor's memory is released on this path too.
  if (rc != Z_STREAM_END) throw std::runtime_error("HttpTestServer: deflate did not finish");
  return encoded;
}

}  // namespace

HttpTestServer::HttpTestServer() {
  auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
  const std::string any = ".*";
  server_.Get(any, dispatch);
  server_.Post(any, dispatch);
  server_.Put(any, dispatch);
  server_.Patch(any, dispatch);
  server_.Delete(any, dispatch);
  server_.Options(any, dispatch);
  // One request per connection, so an idle kept-alive connection does not occupy a server thread.
  server_.set_keep_alive_max_count(1);
  server_.set_read_timeout(5, 0);
  server_.set_write_timeout(5, 0);

  // Binding happens here rather than in the thread, so the port is known and url() works once the
  // constructor returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() only takes effect once the accept loop runs, so wait for it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!server_.is_running()) {
    thread_.detach();  // cannot be stopped before it runs; the process is failing anyway
    throw std::runtime_error("HttpTestServer: server did not start");
  }
}

HttpTestServer::~HttpTestServer() { Stop(); }

void HttpTestServer::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop.
  if (!thread_.joinable()) return;
  stopping_ = true;  // releases stalled and streaming handlers, which httplib joins
  server_.stop();  // the constructor made sure the accept loop is running
  thread_.join();
}

// May be called while the server is running, as the mutex also guards the lookup in Dispatch. A
// method of "*" matches any method, and a path ending in "*" matches by prefix.
void HttpTestServer::Handle(std::string_view method, std::string path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_.push_back({std::string(method), std::move(path), std::move(handler)});
}

// Adds the leading slash when it is missing, so "a" and "/a" give the same address and an empty
// path gives the root.
std::string HttpTestServer::url(std::string_view path) const {
  std::string out = "http://127.0.0.1:" + std::to_string(port_);
  if (path.empty() || path.front() != '/') out += '/';
  out += path;
  return out;
}

int HttpTestServer::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void HttpTestServer::Dispatch(const httplib::Request& req, httplib::Response& res) {
  // Copied out of the route list so that the handler runs without the lock. A stalling handler
  // would otherwise block other requests, Handle and requestCount, and a route added meanwhile
  // could move the list's elements.
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so requests answered with 404 are included.
    ++requests_;
    // Newest first, so a test can override an earlier route.
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
      if (it->method != "*" && it->method != req.method) continue;
      bool prefix = !it->path.empty() && it->path.back() == '*';
      bool match = prefix ? std::string_view(req.path).starts_with(std::string_view(it->path).substr(0, it->path.size() - 1))
                          : req.path == it->path;
      if (match) {
        handler = it->handler;
        break;
      }
    }
  }
  if (!handler) {
    res.status = 404;
    res.set_content("no route", "text/plain");
    return;
  }
  handler(req, res);
}

}  // namespace engine::testing

namespace engine::testing {

std::string HttpTestServer::PatternBytes(size_t count, uint64_t offset) {
  std::string bytes;
  FillPattern(bytes, count, offset);
  return bytes;
}

// Each byte depends only on its absolute offset, so a body sent in pieces of any size equals
// PatternBytes of the whole, and a test can check any range by itself.
void HttpTestServer::FillPattern(std::string& bytes, size_t count, uint64_t offset) {
  bytes.resize(count);
  for (size_t i = 0; i < count; ++i) {
    uint64_t at = offset + i;
    // The shifted term changes every 1024 bytes; without it the pattern would repeat every 256.
    // Offset 0 gives 0, while offset 1024 gives (31744 + 1) & 0xff = 1.
    bytes[i] = static_cast<char>((at * 31 + (at >> 10)) & 0xff);
  }
}

bool HttpTestServer::WritePattern(httplib::DataSink& sink, std::string& buffer, size_t count, uint64_t offset) const {
  if (stopping_) return false;
  FillPattern(buffer, count, offset);
  return sink.write(buffer.data(), count);
}

// True when the time has passed, false once the server is stopping. Zero or negative seconds wait
// until the stop. Sleeping in short steps lets a long wait notice stopping_ soon.
bool HttpTestServer::WaitUnlessStopping(double seconds) const {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(seconds, 0.0));
  while (!stopping_) {
    if (seconds > 0 && std::chrono::steady_clock::now() >= deadline) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Announces declaredBytes as the content length but sends only sentBytes of them, capped at the
// declared length. With 200000 declared and 100000 sent, the client gets pieces of 65536 and 34464
// bytes, then a dropped connection.
void HttpTestServer::ServeDeclaredLength(std::string path, uint64_t declaredBytes, uint64_t sentBytes) {
  const uint64_t sent = std::min(sentBytes, declaredBytes);
  Handle("GET", std::move(path), [this, declaredBytes, sent](const httplib::Request&, httplib::Response& res) {
    // One buffer per answer, refilled piece by piece, keeps the server's own memory flat.
    res.set_content_provider(static_cast<size_t>(declaredBytes), kOctets,
                             [this, sent, buffer = std::string()](size_t offset, size_t, httplib::DataSink& sink) mutable {
                               if (offset >= sent) return false;  // false: httplib drops the connection
                               size_t n = static_cast<size_t>(std::min<uint64_t>(sent - offset, kPieceBytes));
                               return WritePattern(sink, buffer, n, offset);
                             });
  });
}

void HttpTestServer::ServeChunked(std::string path, uint64_t totalBytes, size_t pieceBytes) {
  // A piece size of 0 would never advance the offset, so at least one byte is sent at a time.
  const size_t piece = std::max<size_t>(pieceBytes, 1);
  Handle("GET", std::move(path), [this, totalBytes, piece](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider(kOctets, [this, totalBytes, piece, buffer = std::string()](
                                                  size_t offset, httplib::DataSink& sink) mutable {
      if (offset >= totalBytes) {
        // Ends the chunked body properly, so the client sees a complete answer rather than a
        // broken one.
        sink.done();
        return true;
      }
      size_t n = static_cast<size_t>(std::min<uint64_t>(totalBytes - offset, piece));
      return WritePattern(sink, buffer, n, offset);
    });
  });
}

void HttpTestServer::ServeGzip(std::string path, uint64_t expandedBytes) {
  // Compressed once, at registration. The shared pointer lets the handler copies made by Dispatch
  // use the same bytes.
  auto encoded = std::make_shared<const std::string>(GzipOfZeros(expandedBytes));
  Handle("GET", std::move(path), [encoded](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(*encoded, kOctets);
  });
}

// With a positive trickleSeconds, one byte is sent after each such interval, without end;
// otherwise the body stays empty and the connection is held until the server stops.
void HttpTestServer::ServeStall(std::string path, double trickleSeconds) {
  Handle("GET", std::move(path), [this, trickleSeconds](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider(kOctets, [this, trickleSeconds](size_t, httplib::DataSink& sink) {
      if (!WaitUnlessStopping(trickleSeconds) || trickleSeconds <= 0) return false;
      return sink.write("s", 1);
    });
  });
}

void HttpTestServer::ServeRedirect(std::string path, std::string targetUrl) {
  Handle("GET", std::move(path), [targetUrl = std::move(targetUrl)](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(targetUrl, 302);
  });
}

// Binding to port 0 lets the system pick a free port, which getsockname reads back. The socket
// never listens and is closed again, so nothing here accepts connections at the returned address.
std::string RefusedAddress() {
  int port = 0;
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket >= 0) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port = ntohs(address.sin_port);
    ::close(socket);
  }
  // Port 0 is refused too, should the bind fail.
  return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace engine::testing
