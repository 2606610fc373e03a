#include "engine/testing/HttpTestServer.h"

#include <chrono>
#include <stdexcept>

namespace engine::testing {

HttpTestServer::HttpTestServer() {
  auto dispatch = [this](const httplib::Request& req, httplib::Response& res) { Dispatch(req, res); };
  const std::string any = ".*";
  server_.Get(any, dispatch);
  server_.Post(any, dispatch);
  server_.Put(any, dispatch);
  server_.Patch(any, dispatch);
  server_.Delete(any, dispatch);
  server_.Options(any, dispatch);
  server_.set_keep_alive_max_count(1);
  server_.set_read_timeout(5, 0);
  server_.set_write_timeout(5, 0);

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
  if (!thread_.joinable()) return;
  server_.stop();  // the constructor made sure the accept loop is running
  thread_.join();
}

void HttpTestServer::Handle(std::string_view method, std::string path, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_.push_back({std::string(method), std::move(path), std::move(handler)});
}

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
  Handler handler;
  {
    std::lock_guard lock(mutex_);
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
