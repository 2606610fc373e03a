#pragma once
// IRequestResult: the marker of the items a request routine yields
// (RequestProgress, RequestTextResult, RequestContentResult).
//
// Item convention for every frame-stepped routine of the backend client and
// the asset delivery: a routine that has something to report co_yields a
// std::shared_ptr to the item's own class; a routine that only waits
// co_awaits. A consumer that steps such a routine reads Current() and tests
// the item's class with YieldedAs<T>; anything else means "not finished".
#include <any>
#include <memory>

class IRequestResult {
 public:
  virtual ~IRequestResult() = default;
};

// The yielded item as a T, or null when it is something else.
template <class T>
std::shared_ptr<T> YieldedAs(const std::any& item) {
  if (const auto* value = std::any_cast<std::shared_ptr<T>>(&item)) return *value;
  return nullptr;
}
