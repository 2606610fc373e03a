#include "engine/net/FakeWebTransport.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

FakeWebRoute& FakeWebTransport::AddRoute(FakeWebRoute route) {
  routes_.push_back(std::move(route));
  return routes_.back();
}

FakeWebRoute& FakeWebTransport::Route(std::string method, std::string url) {
  FakeWebRoute route;
  route.method = std::move(method);
  route.url = std::move(url);
  return AddRoute(std::move(route));
}

FakeWebRoute& FakeWebTransport::RoutePrefix(std::string method, std::string prefix) {
  FakeWebRoute& route = Route(std::move(method), std::move(prefix));
  route.prefix = true;
  return route;
}

std::vector<FakeWebRecord> FakeWebTransport::RequestsTo(std::string_view prefix) const {
  std::vector<FakeWebRecord> out;
  for (const auto& r : records_)
    if (std::string_view(r.url).starts_with(prefix)) out.push_back(r);
  return out;
}

const FakeWebRoute* FakeWebTransport::Match(const std::string& method, const std::string& url) const {
  const FakeWebRoute* best = nullptr;
  for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
    const FakeWebRoute& r = *it;
    if (!r.method.empty() && r.method != "*" && r.method != method) continue;
    if (!r.prefix) {
      if (r.url == url) return &r;
      continue;
    }
    if (url.starts_with(r.url) && (!best || r.url.size() > best->url.size())) best = &r;
  }
  return best;
}

void FakeWebTransport::Begin(std::shared_ptr<WebTransfer> transfer) {
  const WebRequestParams& params = transfer->params();
  records_.push_back({params.method, params.url, params.headers, params.body});
  Pending p;
  if (const FakeWebRoute* route = Match(params.method, params.url)) {
    p.route = *route;
  } else {
    Log::Warning("FakeWebTransport: no route for " + params.method + " " + RedactUrl(params.url));
    p.route.status = unmatchedStatus;
  }
  p.framesLeft = std::max(p.route.delayFrames, 0);
  p.transfer = std::move(transfer);
  pending_.push_back(std::move(p));
}

void FakeWebTransport::Cancel(WebTransfer& transfer) {
  for (auto& p : pending_)
    if (p.transfer.get() == &transfer) p.transfer.reset();
}

size_t FakeWebTransport::activeCount() const {
  return static_cast<size_t>(
      std::count_if(pending_.begin(), pending_.end(), [](const Pending& p) { return p.transfer != nullptr; }));
}

void FakeWebTransport::Poll() {
  // Collect what is due first: delivering runs callbacks that may cancel
  // others (their transfer is then null).
  std::vector<size_t> due;
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (!pending_[i].transfer) continue;
    if (pending_[i].framesLeft-- <= 0) due.push_back(i);
  }
  for (size_t i : due) {
    std::shared_ptr<WebTransfer> transfer = std::move(pending_[i].transfer);
    FakeWebRoute route = pending_[i].route;
    if (transfer) Deliver(*transfer, route);
  }
  std::erase_if(pending_, [](const Pending& p) { return p.transfer == nullptr; });
}

void FakeWebTransport::Deliver(WebTransfer& transfer, const FakeWebRoute& route) {
  if (route.connectionFailure) {
    transfer.OnFinished({true, route.failureText, 0});
    return;
  }
  transfer.OnStatus(route.status);
  for (const auto& [name, value] : route.headers) {
    if (!transfer.OnHeader(name, value)) {
      transfer.OnFinished({true, "stopped by the receiver", 0});
      return;
    }
  }
  const bool cutOff = route.cutOffAfterBytes >= 0 && static_cast<size_t>(route.cutOffAfterBytes) < route.body.size();
  const size_t sent = cutOff ? static_cast<size_t>(route.cutOffAfterBytes) : route.body.size();
  if (sent > 0) {
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(route.body.data()), sent);
    if (!transfer.OnBody(bytes)) {
      transfer.OnFinished({true, "stopped by the receiver", 0});
      return;
    }
  }
  transfer.OnProgress(sent, route.body.size());
  if (cutOff) {
    transfer.OnFinished({true, "connection cut off (fake)", 0});
    return;
  }
  transfer.OnFinished({false, {}, route.status});
}

}  // namespace engine
