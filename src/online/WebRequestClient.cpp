#include "online/WebRequestClient.h"

#include <memory>

#include "app/GameConstants.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "online/RequestContentResult.h"
#include "online/RequestProgress.h"
#include "online/RequestTextResult.h"

namespace {

constexpr const char* kConnectionError = "Connection error!!!";

// Steps 4 to 6 of both routines: progress while the request runs, then its result.
engine::Routine Follow(std::shared_ptr<engine::WebRequest> request) {
  while (!request->isDone()) co_yield std::make_shared<RequestProgress>(request->progress());
  if (request->isConnectionError()) {
    co_yield std::make_shared<RequestTextResult>(request->isTooLarge() ? engine::WebRequest::kTooLargeError
                                                                       : kConnectionError);
    co_return;
  }
  auto result = std::make_shared<RequestContentResult>(request->text(), request->bytes(), request->responseCode());
  if (const auto& target = request->downloadTarget(); target && result->IsSuccessStatus()) {
    result->bodyFile = target->string();
    result->bodyLength = request->downloadedBytes();
  }
  co_yield result;
}

}  // namespace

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

engine::Routine WebRequestClient::Get(std::string url, std::optional<TextMap> headers, std::optional<TextMap> queries) {
  const std::string target = BuildTarget(url, queries);
  engine::Log::Info(engine::RedactUrl(target));
  auto request = engine::WebRequest::Get(target, headers ? *headers : engine::WebRequest::Headers{});
  co_await Follow(std::move(request));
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
  co_await Follow(std::move(request));
}
