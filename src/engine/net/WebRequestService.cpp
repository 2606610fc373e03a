/*
 * Holds the requests of one world and drives them from a frame-start hook. Enqueue puts a request
 * in `queued_`; Poll starts those waiting, choosing the file or the network transport by URL, and
 * then polls both. `queued_` shares ownership of its requests, while `active_` keeps bare pointers
 * and relies on the transport's reference, so an entry must leave `active_` before its request can
 * die.
 */
#include "engine/net/WebRequestService.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/CurlWebTransport.h"
#include "engine/net/FileWebTransport.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

// Header names are tokens; neither part may carry a line break (that would
// let a value smuggle in headers of its own).
bool ValidHeaders(const WebHeaders& headers) {
  for (const auto& [name, value] : headers) {
    if (name.empty()) return false;
    for (unsigned char c : name)
      if (c <= ' ' || c >= 0x7f || c == ':') return false;
    for (unsigned char c : value)
      if (c == '\r' || c == '\n' || c == '\0') return false;
  }
  return true;
}

}  // namespace

WebRequestService::WebRequestService(World& world)
    : world_(world), http_(std::make_unique<CurlWebTransport>()), files_(std::make_unique<FileWebTransport>()) {
  hookId_ = world_.AddStageHook(FrameStage::FrameStart, [this] { Poll(); }, kPollOrder);
}

WebRequestService::~WebRequestService() {
  hookId_.reset();
  // Emptying the list first means that a Forget called during Cancel finds nothing and cannot
  // disturb this loop.
  auto active = std::move(active_);
  active_.clear();
  for (auto& a : active) {
    auto keep = a.request->shared_from_this();  // the transport may hold the last reference
    a.transport->Cancel(*a.request);
    a.request->Detach();
  }
  for (auto& request : queued_) request->Detach();
  queued_.clear();
}

WebRequestService& WebRequestService::Current() {
  World* world = World::Current();
  if (!world) throw std::logic_error("WebRequest used with no current World");
  return world->Service<WebRequestService>();
}

void WebRequestService::Enqueue(std::shared_ptr<WebRequest> request) {
  request->service_ = this;
  queued_.push_back(std::move(request));
}

void WebRequestService::Poll() {
  // Starting a request can fail at once and run callbacks that queue more; those go into the
  // emptied list and wait for the next poll. A request aborted by such a callback is no longer in
  // `queued_` to be erased, hence the check of `finished_`.
  auto starting = std::move(queued_);
  queued_.clear();
  for (auto& request : starting)
    if (!request->finished_) Start(request);
  files_->Poll();
  http_->Poll();
}

void WebRequestService::WaitForActivity(double maxSeconds) {
  // Queued requests and files can be handled at the next poll, so waiting on the network would
  // only delay them.
  if (!queued_.empty() || files_->activeCount() > 0 || http_->activeCount() == 0) return;
  http_->Wait(maxSeconds);
}

void WebRequestService::Start(const std::shared_ptr<WebRequest>& request) {
  request->started_ = true;
  const std::string& url = request->params_.url;
  WebTransport* transport = nullptr;
  std::string refusal;
  if (!ValidHeaders(request->params_.headers)) {
    refusal = "invalid request header";
  } else if (WebRequest::IsWebAddress(url)) {
    transport = http_.get();
  } else if (FileWebTransport::LocalPath(url, &refusal)) {
    transport = files_.get();
  } else if (refusal.empty()) {
    refusal = "unsupported URL";
  }
  if (!transport) {
    request->OnFinished({true, refusal, 0});
    return;
  }
  Log::Debug("WebRequest: " + request->params_.method + " " + request->logName());
  // Listed before Begin, so a transport that finishes inside that call can still have its entry
  // forgotten.
  active_.push_back({request.get(), transport});
  transport->Begin(request->AsTransfer());
}

void WebRequestService::Abort(WebRequest& request) {
  std::erase_if(queued_, [&](const std::shared_ptr<WebRequest>& r) { return r.get() == &request; });
  auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.request == &request; });
  if (it == active_.end()) return;
  WebTransport* transport = it->transport;
  active_.erase(it);
  transport->Cancel(request);
}

void WebRequestService::Forget(WebRequest& request) {
  std::erase_if(active_, [&](const Active& a) { return a.request == &request; });
}

void WebRequestService::ReplaceTransport(std::unique_ptr<WebTransport> transport) {
  std::vector<WebRequest*> cut;
  for (auto& a : active_)
    if (a.transport == http_.get()) cut.push_back(a.request);
  // Keep each request alive while it finishes: the old transport held it.
  std::vector<std::shared_ptr<WebRequest>> keep;
  for (WebRequest* r : cut) keep.push_back(r->shared_from_this());
  for (WebRequest* r : cut) {
    http_->Cancel(*r);
    Forget(*r);
  }
  http_ = std::move(transport);
  // Completion runs only now, with the new transport in place and the old entries gone. If a
  // callback aborts another request in `cut`, OnFinished returns at once for that one.
  for (WebRequest* r : cut) r->OnFinished({true, "transport replaced", 0});
}

}  // namespace engine
