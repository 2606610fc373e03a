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
#include <httplib.h>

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

  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::vector<Route> routes_;
  int requests_ = 0;
};

}  // namespace engine::testing
