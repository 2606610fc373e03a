#pragma once
// WebRequestService: the current world's web requests. It owns the
// transports (libcurl multi for http/https, a file reader for local files)
// and is polled once per frame on the main thread by a FrameStart stage hook
// that its constructor registers (order kPollOrder, after backend events):
// queued requests start, then each transport advances and delivers
// responses, so completion callbacks run on the main thread.
//
// Tests swap the http transport: world.Service<WebRequestService>()
//   .SetTransport(std::make_unique<FakeWebTransport>()) returns the fake.
// Requests in flight on the old transport end as connection errors.
// Local files always use the file reader, so a test with a fake network
// still reads real streaming assets.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/WebTransport.h"

namespace engine {

class WebRequest;

class WebRequestService : public WorldService {
 public:
  static constexpr int kPollOrder = 100;

  explicit WebRequestService(World& world);
  ~WebRequestService() override;

  // The current world's service; throws std::logic_error with no world.
  static WebRequestService& Current();

  template <class T>
  T& SetTransport(std::unique_ptr<T> transport) {
    T& ref = *transport;
    ReplaceTransport(std::move(transport));
    return ref;
  }
  WebTransport& transport() { return *http_; }

  // The frame hook: starts queued requests and polls the transports.
  void Poll();
  // Blocks the main thread until the next Poll has something to deliver or
  // `maxSeconds` have passed: returns at once with a request queued (it
  // starts in the next Poll), with a local file being read, or with nothing
  // in flight; otherwise waits on the http transport. For drivers that run
  // frames only as fast as the network answers (tests against a loopback
  // server), never for a played frame.
  void WaitForActivity(double maxSeconds);
  size_t queuedCount() const { return queued_.size(); }
  size_t activeCount() const { return active_.size(); }

 private:
  friend class WebRequest;
  struct Active {
    WebRequest* request;
    WebTransport* transport;
  };

  void Enqueue(std::shared_ptr<WebRequest> request);
  void Start(const std::shared_ptr<WebRequest>& request);
  void Abort(WebRequest& request);
  void Forget(WebRequest& request);
  void ReplaceTransport(std::unique_ptr<WebTransport> transport);

  World& world_;
  Subscription hookId_;
  std::unique_ptr<WebTransport> http_;
  std::unique_ptr<WebTransport> files_;
  std::vector<std::shared_ptr<WebRequest>> queued_;
  std::vector<Active> active_;
};

}  // namespace engine
