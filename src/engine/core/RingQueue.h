#pragma once
// RingQueue: a first-in first-out queue in one block that it keeps, for
// queues filled and emptied every frame. A deque gives up and takes new
// blocks as its contents move along; this allocates only to grow past the
// most it has held (it then doubles), so a bounded queue allocates nothing
// once it has been full.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingQueue {
 public:
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  T& front() { return slots_[head_]; }
  const T& front() const { return slots_[head_]; }
  void pop_front() {
    slots_[head_] = T{};  // what it held goes now, as a deque's would
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  void push_back(T&& value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(value);
    ++count_;
  }

 private:
  void Grow() {
    std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

}  // namespace engine
