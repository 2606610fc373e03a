#pragma once
// The seam between WebRequest and whatever moves the bytes: libcurl for
// http/https, a file reader for local files, a fake for tests.
//
// Rules every transport keeps:
// - Everything happens on the main thread. Begin only takes the transfer;
//   responses arrive from inside Poll (called once per frame), never from
//   Begin itself, so a caller is never re-entered while it starts a request.
// - For each transfer, in order: OnStatus (once per response; a redirect or
//   an interim response starts a new one), OnHeader for that response's
//   headers, OnBody chunks, OnProgress now and then, and OnFinished exactly
//   once. After OnFinished, or after Cancel, nothing more is called on it.
// - The transport keeps the transfer alive (shared_ptr) until then.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// What to send.
struct WebRequestParams {
  std::string method = "GET";
  std::string url;
  std::string body;
  WebHeaders headers;
  double timeoutSeconds = 30;         // whole transfer; <= 0 means none
  double connectTimeoutSeconds = 10;  // until the connection is up
  int maxRedirects = 5;
  // Less than 1 byte per second over this window ends the transfer as a
  // connection error; <= 0 means no such rule.
  double lowSpeedWindowSeconds = 30;
};

struct WebTransferResult {
  bool connectionError = false;  // no complete response was received
  std::string error;             // why, for connection errors
  int status = 0;                // the final response's status code
};

// The receiving side of one transfer.
class WebTransfer {
 public:
  virtual ~WebTransfer() = default;
  virtual const WebRequestParams& params() const = 0;
  virtual void OnStatus(int status) = 0;
  // Returning false (from either) stops the transfer; it then finishes as a
  // connection error.
  virtual bool OnHeader(std::string_view name, std::string_view value) = 0;
  virtual bool OnBody(std::span<const uint8_t> chunk) = 0;
  // `expected` is 0 while the length is unknown.
  virtual void OnProgress(uint64_t received, uint64_t expected) = 0;
  virtual void OnFinished(const WebTransferResult& result) = 0;
};

class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void Begin(std::shared_ptr<WebTransfer> transfer) = 0;
  // Drops a transfer that has not finished; nothing more is called on it.
  virtual void Cancel(WebTransfer& transfer) = 0;
  virtual void Poll() = 0;
  virtual size_t activeCount() const = 0;
  // Blocks until a transfer has something for the next Poll (bytes to read
  // or send, a finished connection, a timer of the transport's own that is
  // due) or `maxSeconds` have passed. A transport with nothing to wait on
  // returns at once.
  virtual void Wait(double /*maxSeconds*/) {}
};

}  // namespace engine
