#pragma once
// HttpTestServer: a real HTTP server on 127.0.0.1 for integration tests,
// over cpp-httplib. It binds a free port at construction, serves from a
// background thread and stops (joining its threads) in the destructor.
//
//   engine::testing::HttpTestServer server;
//   server.Handle("GET", "/items", [](const httplib::Request& req, httplib::Response& res) {
//     res.set_content("[]", "application/json");
//   });
//   auto request = engine::WebRequest::Get(server.url("/items"));
//
// Routes match the request path exactly, or by prefix when the registered
// path ends in '*'. Handlers may be added at any time (the table is locked);
// they run on the server's worker threads. An unmatched request gets 404.
// Each connection serves one request and closes, so the server never waits
// on an idle keep-alive connection when it stops.
//
// RefusedAddress() gives "http://127.0.0.1:<port>" of a port this process
// bound and closed, so a request there is refused: a test that needs
// nothing to listen never names a fixed port, which another program may
// hold.
//
// Hostile and broken answers, for the clients' limit tests: the Serve*
// helpers below register a route like Handle. Their bodies are
// application/octet-stream, which the server never compresses on its own,
// and are made of PatternBytes (or zeros, for the gzip one), so a test can
// check what arrived. Every helper that waits or streams gives up as soon as
// Stop() begins, so Stop() and the destructor never hang on one.
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

class HttpTestServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // method: "GET", "POST", "PUT", "PATCH", "DELETE", "OPTIONS" or "*".
  void Handle(std::string_view method, std::string path, Handler handler);

  // Declares Content-Length `declaredBytes` but sends only the first
  // `sentBytes` of it (all when sentBytes >= declaredBytes), then closes.
  void ServeDeclaredLength(std::string path, uint64_t declaredBytes, uint64_t sentBytes);
  // `totalBytes` with no declared length (chunked), in pieces of `pieceBytes`;
  // it stops early when the client goes away.
  void ServeChunked(std::string path, uint64_t totalBytes, size_t pieceBytes = 64 * 1024);
  // A small body sent with "Content-Encoding: gzip" that decodes to
  // `expandedBytes` zero bytes (1 GiB encodes to about 1 MiB). The encoded
  // bytes are made once, here.
  void ServeGzip(std::string path, uint64_t expandedBytes);
  // Status 200 and the headers, then nothing (trickleSeconds <= 0) or one
  // byte every `trickleSeconds`, with no declared length. Silent, it holds
  // the connection until the server stops; trickling, also until a write
  // fails because the client went away.
  void ServeStall(std::string path, double trickleSeconds = 0);
  // 302 to `targetUrl`, e.g. a route on a second HttpTestServer.
  void ServeRedirect(std::string path, std::string targetUrl);

  // `count` bytes of the pattern the helpers send, from `offset` on.
  static std::string PatternBytes(size_t count, uint64_t offset = 0);

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path.
  std::string url(std::string_view path = "/") const;
  // Requests served so far (all routes).
  int requestCount() const;

  // Stops serving; the destructor calls it.
  void Stop();

 private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };
  void Dispatch(const httplib::Request& req, httplib::Response& res);
  static void FillPattern(std::string& bytes, size_t count, uint64_t offset);
  // Sends `count` pattern bytes from `offset` through `buffer`; false when
  // stopping or when the client went away.
  bool WritePattern(httplib::DataSink& sink, std::string& buffer, size_t count, uint64_t offset) const;
  // Sleeps `seconds` (until Stop() when <= 0); false when Stop() began meanwhile.
  bool WaitUnlessStopping(double seconds) const;

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::vector<Route> routes_;
  int requests_ = 0;
  std::atomic<bool> stopping_{false};
};

std::string RefusedAddress();

}  // namespace engine::testing
