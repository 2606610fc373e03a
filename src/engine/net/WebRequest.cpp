/*
 * Carries one request from a factory call to its completion and keeps its result. The factories
 * hand a new request to the service, which starts it on a later poll; the transport then reports
 * through OnStatus, OnHeader, OnBody and OnProgress, and ends with OnFinished. A callback that
 * returns false asks the transport to stop, with the reason left in `localError_`, which
 * OnFinished prefers over the transport's own. `started_` closes the settings, and `finished_`
 * makes completion happen once, whichever of the transport, Abort or the service comes first.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/net/WebRequestService.h"

namespace engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Searching resumes after the inserted text, so a replacement that contains `what` cannot loop; an
// empty `what` would match forever.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Error texts from the transport may quote the URL; keep only its redacted form.
std::string ScrubbedError(std::string text, const std::string& url) {
  std::string redacted = RedactUrl(url);
  // The whole URL goes first: cutting the query beforehand would leave nothing for it to match.
  // The second pass catches a query quoted without the rest of the URL.
  ReplaceAll(text, url, redacted);
  auto query = url.find_first_of("?#");
  if (query != std::string::npos) ReplaceAll(text, url.substr(query), "");
  return text;
}

// With a label, the error names neither the URL nor its host.
std::string LabelledError(std::string text, const std::string& url, const std::string& label) {
  ReplaceAll(text, url, label);
  ReplaceAll(text, RedactUrl(url), label);
  auto scheme = url.find("://");
  if (scheme != std::string::npos) {
    auto hostStart = scheme + 3;
    auto hostEnd = url.find_first_of("/?#", hostStart);
    std::string host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    auto at = host.rfind('@');
    if (at != std::string::npos) host.erase(0, at + 1);
    auto colon = host.rfind(':');
    std::string bare = colon == std::string::npos ? host : host.substr(0, colon);
    ReplaceAll(text, host, label);
    ReplaceAll(text, bare, label);
    if (hostEnd != std::string::npos) ReplaceAll(text, url.substr(hostEnd), "");
  }
  return text;
}

}  // namespace

void WebRequest::SetLogLabel(std::string label) {
  if (CanChangeSettings()) logLabel_ = std::move(label);
}

std::string WebRequest::logName() const { return logLabel_.empty() ? RedactUrl(params_.url) : logLabel_; }

WebRequest::WebRequest(std::string method, std::string url, std::string body, Headers headers) {
  params_.method = std::move(method);
  params_.url = std::move(url);
  params_.body = std::move(body);
  params_.headers = std::move(headers);
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Queue(std::shared_ptr<WebRequest> request) {
  WebRequestService::Current().Enqueue(request);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Headers headers) {
  return Send("GET", std::move(url), {}, std::move(headers));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, Headers headers) {
  return Send("POST", std::move(url), std::move(body), std::move(headers));
}

std::shared_ptr<WebRequest> WebRequest::Send(std::string method, std::string url, std::string body, Headers headers) {
  // Later checks compare with upper-case "GET" and "HEAD", so "head" has to become "HEAD" here.
  std::transform(method.begin(), method.end(), method.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return Queue(std::shared_ptr<WebRequest>(
      new WebRequest(std::move(method), std::move(url), std::move(body), std::move(headers))));
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::filesystem::path target, Headers headers) {
  std::shared_ptr<WebRequest> request(new WebRequest("GET", std::move(url), {}, std::move(headers)));
  request->target_ = std::move(target);
  return Queue(std::move(request));
}

bool WebRequest::IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (url.size() <= scheme.size()) continue;
    if (std::equal(scheme.begin(), scheme.end(), url.begin(), [](char wanted, char given) {
          return wanted == std::tolower(static_cast<unsigned char>(given));
        }))
      return true;
  }
  return false;
}

std::string WebRequest::Escape(std::string_view text) {
  // The handle argument is unused by libcurl since 7.82.
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

std::string WebRequest::BuildUrl(std::string_view base, const Query& query) {
  if (query.empty()) return std::string(base);
  auto hash = base.find('#');
  std::string_view fragment = hash == std::string_view::npos ? std::string_view() : base.substr(hash);
  std::string out(base.substr(0, hash));
  auto mark = out.find('?');
  if (mark == std::string::npos) {
    out += '?';
  } else if (out.back() != '?' && out.back() != '&') {
    out += '&';
  }
  for (size_t i = 0; i < query.size(); ++i) {
    if (i) out += '&';
    out += Escape(query[i].first);
    out += '=';
    out += Escape(query[i].second);
  }
  out += fragment;
  return out;
}

bool WebRequest::CanChangeSettings() {
  // `finished_` counts as well, since a request aborted while queued is over without ever having
  // started.
  if (!started_ && !finished_) return true;
  Log::Warning("WebRequest: settings changed after " + logName() + " started are ignored");
  return false;
}

void WebRequest::SetTimeoutSeconds(double seconds) {
  if (CanChangeSettings()) params_.timeoutSeconds = seconds;
}

void WebRequest::SetConnectTimeoutSeconds(double seconds) {
  if (CanChangeSettings()) params_.connectTimeoutSeconds = seconds;
}

void WebRequest::SetMaxRedirects(int count) {
  if (CanChangeSettings()) params_.maxRedirects = std::clamp(count, 0, 5);
}

void WebRequest::SetMaxBodyBytes(uint64_t bytes) {
  if (CanChangeSettings()) maxBodyBytes_ = bytes;
}

void WebRequest::SetLowSpeedWindowSeconds(double seconds) {
  if (CanChangeSettings()) params_.lowSpeedWindowSeconds = seconds;
}

// The service drops the request from its lists and cancels the transport first; only then does
// OnFinished complete it. The queue or the transport may give up its reference here, so the caller
// must hold one of its own.
void WebRequest::Abort() {
  if (finished_) return;
  if (service_) service_->Abort(*this);
  service_ = nullptr;
  OnFinished({true, "aborted", 0});
}

// Does not call Complete, so nothing waiting on the request resumes. Setting `finished_` turns a
// later Abort or OnFinished into a no-op.
void WebRequest::Detach() {
  service_ = nullptr;
  writer_.Abort();
  connectionError_ = true;
  error_ = "aborted: world closed";
  finished_ = true;
}

std::string WebRequest::responseHeader(std::string_view name) const {
  for (const auto& [key, value] : responseHeaders_)
    if (EqualsIgnoreCase(key, name)) return value;
  return {};
}

void WebRequest::OnStatus(int status) {
  status_ = status;
  responseHeaders_.clear();
}

bool WebRequest::OnHeader(std::string_view name, std::string_view value) {
  responseHeaders_.emplace_back(std::string(name), std::string(value));
  // A redirect that is followed delivers no body; HEAD answers declare a body they do not send.
  const bool declaresBody = params_.method != "HEAD" && !(status_ >= 300 && status_ < 400);
  if (declaresBody && EqualsIgnoreCase(name, "Content-Length") && !DeclaredLengthFits(value))
    return RefuseAsTooLarge();
  return true;
}

// With a limit of 1000, "1000" fits and "1001" does not. A number too large for 64 bits is refused
// rather than treated as malformed.
bool WebRequest::DeclaredLengthFits(std::string_view value) const {
  uint64_t length = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (ec == std::errc::result_out_of_range) return false;
  // A malformed length is the transport's business; the body is counted anyway.
  return ec != std::errc() || length <= maxBodyBytes_;
}

bool WebRequest::RefuseAsTooLarge() {
  tooLarge_ = true;
  localError_ = kTooLargeError;
  writer_.Abort();
  std::vector<uint8_t>().swap(body_);
  return false;
}

void WebRequest::KeepInMemory(std::span<const uint8_t> chunk) {
  // Grow by doubling, but never reserve past the limit.
  const size_t needed = body_.size() + chunk.size();
  if (needed > body_.capacity()) {
    // OnBody has checked that `needed` is within the limit, so capping cannot reserve too little.
    // With a limit of 100000, a full capacity of 64000 and a chunk of 16000, doubling asks for
    // 128000 and 100000 is requested.
    uint64_t grown = std::max<uint64_t>(needed, uint64_t{2} * body_.capacity());
    body_.reserve(static_cast<size_t>(std::min<uint64_t>(grown, maxBodyBytes_)));
  }
  body_.insert(body_.end(), chunk.begin(), chunk.end());
}

bool WebRequest::OnBody(std::span<const uint8_t> chunk) {
  // `received_` never exceeds the limit, so the subtraction cannot wrap, as a sum could. With a
  // limit of 10 and 8 received, 2 more bytes pass and 3 are refused.
  if (chunk.size() > maxBodyBytes_ - received_) return RefuseAsTooLarge();
  received_ += chunk.size();
  // The file is opened at the first chunk of a 2xx answer, so error bodies fall through to memory
  // and touch no file.
  if (target_ && status_ >= 200 && status_ < 300) {
    std::string why;
    if (!writer_.isOpen() && !writer_.Open(*target_, &why)) {
      localError_ = why;
      return false;
    }
    if (!writer_.Write(chunk, &why)) {
      localError_ = why;
      return false;
    }
    return true;
  }
  KeepInMemory(chunk);
  return true;
}

// Without a total there is no fraction to report. The value is capped at 1 and only ever rises, so
// a report that falls back is ignored.
void WebRequest::OnProgress(uint64_t received, uint64_t expected) {
  if (expected == 0) return;
  float p = static_cast<float>(static_cast<double>(std::min(received, expected)) / static_cast<double>(expected));
  if (p > progress()) SetProgress(p);
}

void WebRequest::OnFinished(const WebTransferResult& result) {
  if (finished_) return;
  finished_ = true;
  // The service's list holds a bare pointer, which must be gone before the callbacks can release
  // the request.
  if (service_) service_->Forget(*this);
  service_ = nullptr;

  connectionError_ = result.connectionError || !localError_.empty();
  error_ = ScrubbedError(!localError_.empty() ? localError_ : result.error, params_.url);
  if (!logLabel_.empty()) error_ = LabelledError(std::move(error_), params_.url, logLabel_);
  if (!connectionError_) status_ = result.status;

  if (target_) {
    bool success = !connectionError_ && status_ >= 200 && status_ < 300;
    std::string why;
    if (success && !writer_.isOpen() && !writer_.Open(*target_, &why)) success = false;  // empty body
    if (success && !writer_.Commit(&why)) success = false;
    if (!why.empty()) {
      connectionError_ = true;
      error_ = why;
    }
    // A download cut off part-way still has its writer open, and is given up here instead of
    // committed.
    writer_.Abort();
  }

  std::string what = "WebRequest: " + params_.method + " " + logName();
  if (connectionError_) {
    Log::Warning(what + " failed: " + error_);
  } else {
    Log::Debug(what + " -> " + std::to_string(status_));
  }
  // Comes last because awaiting code may read the status, error and body as soon as it resumes.
  Complete();
}

}  // namespace engine
