#pragma once
// Event<Args...>: a list of callbacks invoked in the order they were added.
// Add gives out a Subscription: the callback stays until that handle is reset
// or destroyed (or the list is cleared). Removing during an invoke is safe;
// callbacks added during an invoke run from the next invoke on. A copy of an
// event starts with the same callbacks, but the handles stay with the
// original.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) : state_(other.state_ ? std::make_shared<State>(other.state_->Copy()) : nullptr) {}
  Event& operator=(const Event& other) {
    if (this != &other) state_ = other.state_ ? std::make_shared<State>(other.state_->Copy()) : nullptr;
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  [[nodiscard]] Subscription Add(Callback cb) {
    State& state = Writable();
    const int id = state.nextId++;
    state.entries.push_back({id, std::move(cb)});
    return Subscription(std::weak_ptr<void>(state_), &State::RemoveEntry, id);
  }
  void Clear() {
    if (!state_) return;
    for (auto& e : state_->entries) e.callback = nullptr;
    state_->CompactUnlessRunning();
  }
  void Invoke(Args... args) {
    if (!state_) return;
    const std::shared_ptr<State> state = state_;  // a callback may end the event's owner
    ++state->depth;
    size_t n = state->entries.size();
    for (size_t i = 0; i < n; ++i)
      if (state->entries[i].callback) {
        auto cb = state->entries[i].callback;  // the callback may remove itself
        cb(args...);
      }
    --state->depth;
    state->CompactUnlessRunning();
  }
  size_t size() const {
    size_t n = 0;
    if (state_)
      for (auto& e : state_->entries) n += e.callback ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  struct State {
    std::vector<Entry> entries;
    int nextId = 1;
    int depth = 0;

    State Copy() const { return State{entries, nextId, 0}; }
    void CompactUnlessRunning() {
      if (depth == 0) std::erase_if(entries, [](const Entry& e) { return !e.callback; });
    }
    static void RemoveEntry(void* list, int id) {
      State& state = *static_cast<State*>(list);
      for (auto& e : state.entries)
        if (e.id == id) e.callback = nullptr;
      state.CompactUnlessRunning();
    }
  };
  State& Writable() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  std::shared_ptr<State> state_;
};

}  // namespace engine
