#pragma once
// Driving a world until a request finishes, with a cap so a broken request
// fails the test instead of hanging it; loopback sockets that refuse or never answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

namespace nettest {

// Runs frames until `request` is done or `maxSeconds` of real time passed
// (real sockets need real time). `eachFrame` sees the request after every frame.
inline bool RunUntilDone(engine::World& world, const std::shared_ptr<engine::WebRequest>& request,
                         double maxSeconds = 10,
                         const std::function<void(const engine::WebRequest&)>& eachFrame = nullptr) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
    world.RunFrame(1.0 / 60);
    if (eachFrame) eachFrame(*request);
    if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request->isDone();
}

// Runs exactly `frames` frames.
inline void RunFrames(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.RunFrame(1.0 / 60);
}

// A socket on a loopback port: listening (accepts at the kernel level but
// never answers) or only bound (connecting is refused). The bound socket is
// kept open rather than closed again, so no server of a test running beside
// this one can take the port and answer where a refusal is expected.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(bool listen) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (listen) ::listen(fd_, 4);
  }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace nettest
