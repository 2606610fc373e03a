/*
 * Turns HTTP transfers into routines that yield request results. Get and Download go through
 * Follow, which yields progress until the transfer ends and then one result; Post and Put go
 * through FollowBody, which yields only the result. An answer of any status, 404 and 500 included,
 * becomes a RequestContentResult, and a failed transfer a RequestTextResult. Time and size limits
 * are set on each request before it is awaited.
 */
#include "online/WebRequestClient.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "app/DeploymentSettings.h"
#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "online/RequestContentResult.h"
#include "online/RequestProgress.h"
#include "online/RequestTextResult.h"

namespace {

constexpr const char* kConnectionError = "Connection error!!!";
constexpr const char* kPutConnectionError = "Connection error";

// Shared by Get, Post and Put; Download sets its own limits instead.
void LimitBackendRequest(engine::WebRequest& request) {
  const DeploymentSettings settings = DeploymentSettings::Load();
  request.SetTimeoutSeconds(settings.BackendTimeoutSeconds());
  request.SetMaxBodyBytes(settings.BackendMaxAnswerBytes());
}

// A body over the limit also arrives here as a connection error, so isTooLarge picks the message.
// ServiceBase compares that text with kAnswerTooLarge to log a warning instead of an error, so the
// constant must be passed on unchanged.
std::shared_ptr<RequestTextResult> FailureOf(const engine::WebRequest& request, const char* tooLarge,
                                             const char* connectionError) {
  return std::make_shared<RequestTextResult>(request.isTooLarge() ? tooLarge : connectionError);
}

// Ignores case by lowering only `name`, so kName must stay in lower case. The size test comes
// first because std::equal would otherwise read past kName for a longer name. The cast is needed
// since tolower is undefined for negative char values.
bool IsContentType(const std::string& name) {
  static constexpr std::string_view kName = "content-type";
  return name.size() == kName.size() && std::equal(name.begin(), name.end(), kName.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

engine::WebRequest::Headers HeadersOf(const std::optional<IWebRequestClient::TextMap>& headers) {
  return headers ? engine::WebRequest::Headers(headers->begin(), headers->end()) : engine::WebRequest::Headers{};
}

// The one result of a POST or PUT, once its transfer has ended.
engine::Routine FollowBody(std::shared_ptr<engine::WebRequest> request, const char* connectionError) {
  co_await request;
  if (request->isConnectionError()) {
    co_yield FailureOf(*request, IWebRequestClient::kAnswerTooLarge, connectionError);
    co_return;
  }
  co_yield std::make_shared<RequestContentResult>(request->text(), request->bytes(), request->responseCode());
}

// Steps 4 to 6 of both routines: progress while the request runs, then its
// result; `tooLarge` is the failure of a body over the request's limit.
engine::Routine Follow(std::shared_ptr<engine::WebRequest> request, const char* tooLarge) {
  while (!request->isDone()) co_yield std::make_shared<RequestProgress>(request->progress());
  if (request->isConnectionError()) {
    co_yield FailureOf(*request, tooLarge, kConnectionError);
    co_return;
  }
  auto result = std::make_shared<RequestContentResult>(request->text(), request->bytes(), request->responseCode());
  // Only a 2xx download names its file; after a 404 bodyFile stays empty and bodyLength 0.
  if (const auto& target = request->downloadTarget(); target && result->IsSuccessStatus()) {
    result->bodyFile = target->string();
    result->bodyLength = request->downloadedBytes();
  }
  co_yield result;
}

}  // namespace

// Queries a=1 and b=2 give url + "?a=1&b=2"; an empty map still adds the "?", and no map leaves
// the url as it is. Only values are escaped, so keys must already be fit for a URL, and `url` must
// not carry a query of its own.
std::string WebRequestClient::BuildTarget(const std::string& url, const std::optional<TextMap>& queries) {
  if (!queries) return url;
  std::string target = url + "?";
  bool first = true;
  for (const auto& [key, value] : *queries) {
    if (!first) target += "&";
    first = false;
    target += key + "=" + engine::WebRequest::Escape(value);
  }
  return target;
}

// The parameters are taken by value because the routine can run on after its caller has returned,
// when a reference would dangle.
engine::Routine WebRequestClient::Get(std::string url, std::optional<TextMap> headers, std::optional<TextMap> queries) {
  const std::string target = BuildTarget(url, queries);
  engine::Log::Info(engine::RedactUrl(target));
  auto request = engine::WebRequest::Get(target, HeadersOf(headers));
  LimitBackendRequest(*request);
  co_await Follow(std::move(request), IWebRequestClient::kAnswerTooLarge);
}

engine::Routine WebRequestClient::Post(std::string url, std::string json, std::optional<TextMap> headers) {
  engine::Log::Info(engine::RedactUrl(url));
  engine::WebRequest::Headers sent = HeadersOf(headers);
  // A content type from the caller, in any letter case, is removed first, so the request carries
  // exactly one and it matches the JSON body.
  std::erase_if(sent, [](const auto& header) { return IsContentType(header.first); });
  sent.emplace_back("Content-Type", "application/json");
  auto request = engine::WebRequest::Post(url, std::move(json), std::move(sent));
  LimitBackendRequest(*request);
  co_await FollowBody(std::move(request), kConnectionError);
}

engine::Routine WebRequestClient::Put(std::string url, std::string json, std::optional<TextMap> headers) {
  // The caller's headers go out as given; unlike Post, no content type is set here.
  auto request = engine::WebRequest::Send("PUT", url, std::move(json), HeadersOf(headers));
  LimitBackendRequest(*request);
  co_await FollowBody(std::move(request), kPutConnectionError);
}

engine::Routine WebRequestClient::Download(std::string url, std::string bodyFile, uint64_t maxBodyBytes) {
  engine::Log::Info(engine::RedactUrl(url));
  auto request = engine::WebRequest::Download(url, bodyFile);
  request->SetTimeoutSeconds(kDownloadTimeoutSeconds);
  // Redirects stay on (content delivery networks send them, to other hosts
  // too); the engine follows only http and https ones, and these limits
  // hold for the final answer.
  request->SetMaxBodyBytes(maxBodyBytes);
  request->SetLowSpeedWindowSeconds(GameConstants::LOWSPDSEC);
  // A body over maxBodyBytes fails with the engine's own text here, not with the kAnswerTooLarge
  // that Get passes.
  co_await Follow(std::move(request), engine::WebRequest::kTooLargeError);
}
