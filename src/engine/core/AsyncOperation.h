#pragma once
// AsyncOperation: a long operation that completes on a later frame (web
// requests, scene loads, bundle and resource loads). Routines can co_await a
// std::shared_ptr to one; it is polled on the main thread.
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  // Called once, on the main thread, when the operation completes (at once
  // when it already has).
  void OnCompleted(std::function<void()> callback);

 protected:
  void SetProgress(float p) { progress_ = p; }
  // Marks the operation done (progress 1) and runs the completion callbacks.
  void Complete();

 private:
  bool done_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> completed_;
};

}  // namespace engine
