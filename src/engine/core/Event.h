#pragma once
// Event<Args...>: a list of callbacks with add and remove, invoked in the
// order they were added. Removing during an invoke is safe; callbacks added
// during an invoke run from the next invoke on.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  int Add(Callback cb) {
    int id = nextId_++;
    entries_.push_back({id, std::move(cb)});
    return id;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.callback = nullptr;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.callback = nullptr;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) {
    ++depth_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
      if (entries_[i].callback) {
        auto cb = entries_[i].callback;  // the callback may remove itself
        cb(args...);
      }
    if (--depth_ == 0) Compact();
  }
  size_t size() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.callback ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
  }
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
