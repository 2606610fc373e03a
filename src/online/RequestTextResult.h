#pragma once
// RequestTextResult: a failed request, with one message ("Connection
// error!!!", "HTTP error 404", "Empty downloaded file!", ...).
#include <string>

#include "online/IRequestResult.h"

class RequestTextResult : public IRequestResult {
 public:
  explicit RequestTextResult(std::string text) : text_(std::move(text)) {}
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};
