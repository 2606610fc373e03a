#pragma once
// RequestContentResult: a response arrived, whatever its HTTP status: the
// body as text and as bytes, and the status code. Backend calls read any
// status as an answer; the downloaders accept only 2xx.
//
// Reading the text writes it to the engine log at debug level only: bodies
// may carry player data.
//
// A download that streamed its body into a file (IWebRequestClient::
// Download) carries no bytes for a 2xx answer; `bodyFile` then names the
// file and `bodyLength` its size.
#include <cstdint>
#include <string>
#include <vector>

#include "online/IRequestResult.h"

class RequestContentResult : public IRequestResult {
 public:
  RequestContentResult(std::string text, std::vector<uint8_t> bytes, int statusCode = 200)
      : text_(std::move(text)), bytes_(std::move(bytes)), statusCode_(statusCode) {}

  const std::string& GetText() const;
  const std::vector<uint8_t>& GetBytes() const { return bytes_; }
  int StatusCode() const { return statusCode_; }
  bool IsSuccessStatus() const { return statusCode_ >= 200 && statusCode_ < 300; }

  std::string bodyFile;
  uint64_t bodyLength = 0;

 private:
  std::string text_;
  std::vector<uint8_t> bytes_;
  int statusCode_;
};
