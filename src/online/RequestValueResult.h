#pragma once
// RequestValueResult<T>: a request routine's item that carries one value.
#include <utility>

#include "online/IRequestResult.h"

template <class T>
class RequestValueResult : public IRequestResult {
 public:
  explicit RequestValueResult(T value) : value_(std::move(value)) {}
  const T& Value() const { return value_; }

 private:
  T value_;
};
