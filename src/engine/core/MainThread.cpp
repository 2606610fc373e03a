#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

void PostToMainThread(std::function<void()> callback) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(callback));
}

void DrainMainThreadQueue() {
  // Most frames have nothing posted: a deque made for the swap would
  // allocate and free its storage every frame.
  {
    std::lock_guard lock(QueueMutex());
    if (Queue().empty()) return;
  }
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(QueueMutex());
    batch.swap(Queue());
  }
  for (auto& cb : batch) cb();
}

void ClearMainThreadQueue() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

}  // namespace engine
