#pragma once
// FakeWebTransport: a scripted network for tests. Install it with
//   auto& fake = world.Service<WebRequestService>().SetTransport(std::make_unique<FakeWebTransport>());
//   fake.RoutePrefix("GET", "https://api.test/items").Body("[]").Delay(2);
//   fake.Route("POST", "https://api.test/login").Status(401);
//   fake.Route("GET", "https://down.test/").Fail();
//
// Matching: routes are tried newest first; an exact-URL route (the whole URL,
// query included) wins over prefix routes, and among prefix routes the
// longest prefix wins. Method "" or "*" matches any method. A request that
// matches nothing gets `unmatchedStatus` (404) with an empty body and a
// warning in the log, so a missing route is easy to spot.
//
// Timing: a response is delivered at the delayFrames-th frame after the
// request started (0: in the frame it starts, which is the frame after it
// was made). The route is copied when the request starts, so changing
// routes later affects only later requests.
//
// Every request is recorded (method, URL, headers, body) in start order.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebTransport.h"

namespace engine {

struct FakeWebRoute {
  std::string method = "GET";  // "" or "*": any method
  std::string url;
  bool prefix = false;
  int status = 200;
  std::string body;
  WebHeaders headers;  // response headers
  int delayFrames = 0;
  bool connectionFailure = false;
  std::string failureText = "could not connect (fake)";
  // >= 0: the connection drops after this many body bytes (status, headers
  // and those bytes arrive first), as a server that dies mid-transfer.
  long long cutOffAfterBytes = -1;

  FakeWebRoute& Status(int code) { status = code; return *this; }
  FakeWebRoute& Body(std::string text) { body = std::move(text); return *this; }
  FakeWebRoute& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  FakeWebRoute& Delay(int frames) { delayFrames = frames; return *this; }
  FakeWebRoute& Fail(std::string text = "could not connect (fake)") {
    connectionFailure = true;
    failureText = std::move(text);
    return *this;
  }
  FakeWebRoute& CutOff(long long afterBytes) {
    cutOffAfterBytes = afterBytes;
    return *this;
  }
};

struct FakeWebRecord {
  std::string method;
  std::string url;
  WebHeaders headers;
  std::string body;
};

class FakeWebTransport : public WebTransport {
 public:
  // Routes stay addressable (and editable) until ClearRoutes.
  FakeWebRoute& Route(std::string method, std::string url);        // the exact URL
  FakeWebRoute& RoutePrefix(std::string method, std::string prefix);  // any URL starting so
  FakeWebRoute& AddRoute(FakeWebRoute route);
  void ClearRoutes() { routes_.clear(); }

  const std::vector<FakeWebRecord>& requests() const { return records_; }
  // Recorded requests whose URL starts with `prefix`.
  std::vector<FakeWebRecord> RequestsTo(std::string_view prefix) const;
  void ClearRequests() { records_.clear(); }

  int unmatchedStatus = 404;

  void Begin(std::shared_ptr<WebTransfer> transfer) override;
  void Cancel(WebTransfer& transfer) override;
  void Poll() override;
  size_t activeCount() const override;

 private:
  struct Pending {
    std::shared_ptr<WebTransfer> transfer;
    FakeWebRoute route;
    int framesLeft = 0;
  };
  const FakeWebRoute* Match(const std::string& method, const std::string& url) const;
  static void Deliver(WebTransfer& transfer, const FakeWebRoute& route);

  std::deque<FakeWebRoute> routes_;
  std::vector<FakeWebRecord> records_;
  std::vector<Pending> pending_;
};

}  // namespace engine
