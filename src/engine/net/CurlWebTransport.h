#pragma once
// CurlWebTransport: http and https over one libcurl multi handle, driven
// without threads: Poll runs curl_multi_perform (which never blocks) once per
// frame on the main thread, so every callback lands on the main thread.
//
// Per transfer: TLS peer and host verification on, http/https only (also for
// redirects), redirects followed up to the request's limit, connect and total
// time-outs from the request, the low-speed rule (less than 1 byte per second
// over the request's window, in whole seconds, at least 1), no signals, compressed bodies accepted, and no
// "Expect: 100-continue" round trip for bodies. Nothing here logs.
#include <memory>

#include "engine/net/WebTransport.h"

namespace engine {

class CurlWebTransport : public WebTransport {
 public:
  CurlWebTransport();
  ~CurlWebTransport() override;
  CurlWebTransport(const CurlWebTransport&) = delete;
  CurlWebTransport& operator=(const CurlWebTransport&) = delete;

  void Begin(std::shared_ptr<WebTransfer> transfer) override;
  void Cancel(WebTransfer& transfer) override;
  void Poll() override;
  size_t activeCount() const override;
  // curl_multi_poll on the transfers' sockets, which also ends at curl's
  // next due time-out or retry.
  void Wait(double maxSeconds) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
