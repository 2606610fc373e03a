#pragma once
// WebRequest: one HTTP(S) request, or one read of a local file, as an
// AsyncOperation that routines can co_await:
//
//   auto request = WebRequest::Get(WebRequest::BuildUrl(base, {{"id", id}}));
//   request->SetTimeoutSeconds(5);
//   co_await request;
//   if (request->isConnectionError()) ...; else if (request->responseCode() == 200) use(request->text());
//
// Main thread only, like the rest of game code.
//
// Starting: the factories queue the request on the current world's
// WebRequestService; it starts at the next frame start, so settings made in
// the same frame apply. Settings changed after that are ignored (with a
// warning). Progress and completion happen on the main thread; completion
// callbacks (OnCompleted) and awaiting routines run in the frame the last
// byte is handled.
//
// Results: a connection error (no complete response: refused, time-out,
// dropped part-way, TLS failure, redirect limit, bad URL) has
// isConnectionError() and error(), and responseCode() 0. Otherwise
// responseCode() is the final status, whatever it is: a 404 or 500 is a
// response, and callers decide what it means.
//
// Defaults: connect time-out 10 s, whole-transfer time-out 30 s, at most 5
// redirects (http and https only, to any host; the limits below apply to the
// final answer), TLS peer and host verification on.
//
// Limits on what a server can make us take:
// - Body size: at most maxBodyBytes() (default 256 MiB: room for the largest
//   bundle or pack a game fetches in one request, while a hostile answer
//   still cannot fill memory or disk; callers fetching smaller things lower
//   it). It counts the bytes as delivered, after content decoding, so a small
//   compressed answer that inflates past it is caught too, and it covers
//   error bodies as well. A declared Content-Length over the limit stops the
//   request before any byte is stored (an encoded answer's length is taken as
//   is: encoding rarely makes a body larger; for HEAD, and for a redirect
//   being followed, the length describes no body we take and is not
//   checked); a body that grows past it is cut off at that chunk, nothing of
//   it kept. Memory and disk use therefore stay within the limit. The
//   request then completes as a connection error with isTooLarge() and
//   error() kTooLargeError; a download leaves no file and no temporary.
// - Low speed: less than 1 byte per second over lowSpeedWindowSeconds()
//   (default 30; over the network transport, in whole seconds, at least 1)
//   ends the request as a connection error, also when a server accepted the
//   connection and never answered. The overall time-out still applies.
// Bodies are checked in this class, whatever transport delivers them.
//
// Local files: "file:///abs/path" URLs, and plain paths inside the
// streaming-assets folder (relative paths are taken from that folder; a path
// that leaves it is refused), and packaged addresses ("jar:file://" +
// package + "!/assets/" + path, the file inside that folder; see
// AppPaths::PackagedFilePath), go through the same type: status 200 with the
// bytes, or 404 when the file is missing. Other schemes are refused.
//
// Downloads stream the body of a 2xx response into an AtomicFileWriter: the
// target appears only when the whole body arrived. An error status, a
// dropped connection, a time-out or an abort leaves no file at the target
// (and never touches an older file there). An error response's body is kept
// in bytes() for diagnosis.
//
// Secrets: URLs reach the log only through RedactUrl (no query string, no
// credentials) and header values never do; error() is scrubbed the same way.
// A request with a log label (SetLogLabel) is named only by that label.
//
// A body given to a GET (Send("GET", url, body)) is sent with it.
//
// A world torn down mid-request stops its transfers without running further
// callbacks (the objects they would touch are gone); such a request stays
// not done, with isConnectionError() and error() "aborted: world closed".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebTransport.h"
#include "engine/store/AtomicFile.h"

namespace engine {

class WebRequestService;

class WebRequest : public AsyncOperation, private WebTransfer, public std::enable_shared_from_this<WebRequest> {
 public:
  using Headers = WebHeaders;
  using Query = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> Get(std::string url, Headers headers = {});
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, Headers headers = {});
  // Any method (PUT, DELETE, HEAD ...).
  static std::shared_ptr<WebRequest> Send(std::string method, std::string url, std::string body = {},
                                          Headers headers = {});
  // GET into a file; see the header comment for what a failure leaves.
  static std::shared_ptr<WebRequest> Download(std::string url, std::filesystem::path target, Headers headers = {});

  // base + "?k=v&..." (or "&..." when base has a query), keys and values
  // percent-escaped; a fragment in base stays at the end.
  static std::string BuildUrl(std::string_view base, const Query& query);
  // RFC 3986 escaping: everything but letters, digits and "-._~".
  static std::string Escape(std::string_view text);

  // An address on the web: "http://" or "https://" (in any letter case)
  // followed by something. An address that comes from outside (a server's
  // answer, the remote configuration) must be one before anything is asked
  // of it: the local forms this class also serves are for the game's own
  // files, and a file URL from a server would read the device's.
  static bool IsWebAddress(std::string_view url);
  // Why an address from outside was refused ("<what>: not a web address").
  static constexpr const char kNotWebAddress[] = "not a web address";

  static constexpr uint64_t kDefaultMaxBodyBytes = uint64_t{256} << 20;
  // error() of a request whose body exceeded maxBodyBytes().
  static constexpr const char kTooLargeError[] = "Downloaded file is too large";

  ~WebRequest() override;

  // --- settings (before the request starts) ---------------------------------
  void SetTimeoutSeconds(double seconds);
  void SetConnectTimeoutSeconds(double seconds);
  void SetMaxRedirects(int count);  // 0..5
  void SetMaxBodyBytes(uint64_t bytes);
  // <= 0 turns the rule off (the overall time-out still holds).
  void SetLowSpeedWindowSeconds(double seconds);
  double timeoutSeconds() const { return params_.timeoutSeconds; }
  double connectTimeoutSeconds() const { return params_.connectTimeoutSeconds; }
  uint64_t maxBodyBytes() const { return maxBodyBytes_; }
  double lowSpeedWindowSeconds() const { return params_.lowSpeedWindowSeconds; }

  // For a request whose address carries secrets (in its host or path, which
  // RedactUrl keeps): every log line about it, and error(), name `label` in
  // place of the URL and its host.
  void SetLogLabel(std::string label);
  // The label, or the redacted URL without one: how logs name this request.
  std::string logName() const;

  // Stops the request; it completes at once as a connection error "aborted".
  void Abort();

  const std::string& method() const { return params_.method; }
  const std::string& url() const { return params_.url; }
  bool isStarted() const { return started_; }

  // --- result ---------------------------------------------------------------
  bool isConnectionError() const { return connectionError_; }
  // responseCode() >= 400 (and not a connection error).
  bool isHttpError() const { return !connectionError_ && status_ >= 400; }
  const std::string& error() const { return error_; }
  // The body exceeded maxBodyBytes() (a connection error, error() kTooLargeError).
  bool isTooLarge() const { return tooLarge_; }
  int responseCode() const { return connectionError_ ? 0 : status_; }
  const std::vector<uint8_t>& bytes() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  // The final response's header (first of that name, any letter case); empty when absent.
  std::string responseHeader(std::string_view name) const;
  const Headers& responseHeaders() const { return responseHeaders_; }
  // Body bytes received so far (for downloads, also those written to the file).
  uint64_t downloadedBytes() const { return received_; }
  const std::optional<std::filesystem::path>& downloadTarget() const { return target_; }

 private:
  friend class WebRequestService;

  WebRequest(std::string method, std::string url, std::string body, Headers headers);
  static std::shared_ptr<WebRequest> Queue(std::shared_ptr<WebRequest> request);

  // WebTransfer
  const WebRequestParams& params() const override { return params_; }
  void OnStatus(int status) override;
  bool OnHeader(std::string_view name, std::string_view value) override;
  bool OnBody(std::span<const uint8_t> chunk) override;
  void OnProgress(uint64_t received, uint64_t expected) override;
  void OnFinished(const WebTransferResult& result) override;

  std::shared_ptr<WebTransfer> AsTransfer() { return std::shared_ptr<WebTransfer>(shared_from_this(), this); }
  bool CanChangeSettings();
  bool DeclaredLengthFits(std::string_view value) const;
  // Stops the transfer as too large, dropping what was kept of the body.
  bool RefuseAsTooLarge();
  void KeepInMemory(std::span<const uint8_t> chunk);
  // Service use: the world is closing; no callback runs.
  void Detach();

  WebRequestParams params_;
  std::string logLabel_;
  WebRequestService* service_ = nullptr;
  bool started_ = false;
  bool finished_ = false;

  int status_ = 0;
  bool connectionError_ = false;
  std::string error_;
  std::string localError_;  // a failure on our side (file writes) that stopped the transfer
  std::vector<uint8_t> body_;
  Headers responseHeaders_;
  uint64_t received_ = 0;  // body bytes taken, never more than maxBodyBytes_
  uint64_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  bool tooLarge_ = false;

  std::optional<std::filesystem::path> target_;
  AtomicFileWriter writer_;
};

}  // namespace engine
