#include "engine/core/MainThread.h"

#include <deque>
#include <mutex>
#include <optional>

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
  // The posts are swapped into a deque kept across drains (the two trade
  // their storage back and forth, so a drain allocates nothing); a drain
  // run from a callback takes a deque of its own.
  static std::deque<std::function<void()>> kept;
  static bool keptInUse = false;
  std::optional<std::deque<std::function<void()>>> own;  // a deque allocates as it is made
  const bool useKept = !keptInUse;
  std::deque<std::function<void()>>& batch = useKept ? kept : own.emplace();
  {
    std::lock_guard lock(QueueMutex());
    batch.swap(Queue());
  }
  struct Done {
    std::deque<std::function<void()>>& batch;
    bool useKept;
    ~Done() {
      batch.clear();
      if (useKept) keptInUse = false;
    }
  } done{batch, useKept};
  if (useKept) keptInUse = true;
  for (auto& cb : batch) cb();
}

void ClearMainThreadQueue() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

}  // namespace engine
