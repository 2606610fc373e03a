#pragma once
// RequestProgress: a request still running, with its transfer progress from
// 0 to 1. A GET yields a new one every frame until it finishes.
#include "online/IRequestResult.h"

class RequestProgress : public IRequestResult {
 public:
  explicit RequestProgress(float progress) : progress_(progress) {}
  float GetProgress() const { return progress_; }

 private:
  float progress_;
};
