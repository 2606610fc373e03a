#pragma once
// WebRequestClient: the one IWebRequestClient, over the engine's WebRequest.
//
// Get(url, headers, queries):
//   1. target = url; with `queries` (even empty) "?" and the pairs as
//      key "=" value, joined by "&": keys as given, values percent-encoded
//      (RFC 3986, UTF-8).
//   2. logs the target without its query (secrets travel in queries);
//   3. sends a GET with the headers (never logged);
//   4. yields a RequestProgress every frame until the transfer ends;
//   5. yields one result: RequestTextResult kAnswerTooLarge ("answer too
//      large") when the body passed the answer limit, "Connection error!!!"
//      when no response arrived otherwise, else a RequestContentResult with
//      the body and the status, whatever the status;
//   6. releases the request and ends at the next step.
//
// Post(url, json, headers): logs the url without its query, sends the
// JSON's UTF-8 bytes (JSON's own encoding) with the caller's headers and
// then "Content-Type: application/json", which replaces the caller's; waits
// on the transfer without progress; yields "Connection error!!!" (or
// kAnswerTooLarge) or the content, whatever the status. Put(url, json,
// headers) is the same with the method PUT, no log line, no content type of
// its own, and the failure "Connection error".
//
// Get, Post and Put keep the engine's connect time-out and end a request that
// has not finished after the deployment's BACKEND_TIMEOUT_SECONDS: a server
// that never answers is a connection error, never a held screen. Their
// answers are limited to the deployment's BACKEND_MAX_ANSWER_BYTES (1 MiB by
// default; the largest real answer is a few KB): a larger body, error pages
// included, is cut off before more of it is kept and never read.
//
// Download(url, bodyFile) runs the same way (its failure for a body over its
// limit is "Downloaded file is too large"), except that a 2xx body streams
// into bodyFile through the engine's atomic writer (the file appears only
// once the whole body is in; a cut-off transfer leaves none) and the
// content result then holds no bytes. It sets an overall time-out of ten
// minutes, so a slow but live download completes, the caller's size limit,
// and the low-speed window GameConstants::LOWSPDSEC, so a stalled server
// does not hold it for those ten minutes; the connect time-out stays the
// engine's.
#include "online/IWebRequestClient.h"

class WebRequestClient : public IWebRequestClient {
 public:
  static constexpr double kDownloadTimeoutSeconds = 600;

  engine::Routine Get(std::string url, std::optional<TextMap> headers = std::nullopt,
                      std::optional<TextMap> queries = std::nullopt) override;
  engine::Routine Put(std::string url, std::string json, std::optional<TextMap> headers = std::nullopt) override;
  engine::Routine Post(std::string url, std::string json, std::optional<TextMap> headers = std::nullopt) override;
  engine::Routine Download(std::string url, std::string bodyFile, uint64_t maxBodyBytes) override;
  using IWebRequestClient::Post;
  using IWebRequestClient::Put;

  // url + the query string of step 1 (url unchanged without queries).
  static std::string BuildTarget(const std::string& url, const std::optional<TextMap>& queries);
};
