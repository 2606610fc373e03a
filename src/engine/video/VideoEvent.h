#pragma once
// VideoEvent<Args...>: a list of run-time listeners that video players and
// streams raise on the main thread.
//
// - AddListener gives out a handle: the listener stays until the handle is
//   reset or destroyed (or RemoveAllListeners clears the list). A listener that takes no arguments may be added to any event
//   (it ignores what the event carries).
// - Listeners run in the order they were added. One added while the event is
//   being raised waits for the next raise; one removed meanwhile is skipped.
// - A listener that throws is logged and the others still run.
// - The owner may be destroyed by a listener: raising stops there, safely.
// - Listeners belong to the object they were added to, so a copy of the
//   owner (Instantiate) starts with none.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/log/Log.h"

namespace engine {

template <class... Args>
class VideoEvent {
 public:
  using Listener = std::function<void(Args...)>;

  VideoEvent() : state_(std::make_shared<State>()) {}
  VideoEvent(const VideoEvent&) : VideoEvent() {}
  VideoEvent& operator=(const VideoEvent&) { return *this; }
  ~VideoEvent() { state_->alive = false; }

  template <class F>
  [[nodiscard]] Subscription AddListener(F&& listener) {
    int id = state_->nextId++;
    if constexpr (std::is_invocable_v<F&, Args...>) {
      state_->listeners.push_back({id, Listener(std::forward<F>(listener))});
    } else {
      static_assert(std::is_invocable_v<F&>, "a listener takes the event's arguments or none");
      state_->listeners.push_back({id, Listener([f = std::forward<F>(listener)](Args...) mutable { f(); })});
    }
    return Subscription(std::weak_ptr<void>(state_), &State::RemoveListener, id);
  }
  void RemoveAllListeners() { state_->listeners.clear(); }
  size_t listenerCount() const { return state_->listeners.size(); }

  void Invoke(Args... args) {
    std::shared_ptr<State> state = state_;  // survives the owner being destroyed by a listener
    std::vector<int> ids;
    ids.reserve(state->listeners.size());
    for (auto& e : state->listeners) ids.push_back(e.id);
    for (int id : ids) {
      if (!state->alive) return;
      Listener call;
      for (auto& e : state->listeners)
        if (e.id == id) call = e.listener;
      if (!call) continue;
      try {
        call(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("video event listener: ") + ex.what());
      } catch (...) {
        Log::Error("video event listener: unknown exception");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  struct State {
    std::vector<Entry> listeners;
    int nextId = 1;
    bool alive = true;

    static void RemoveListener(void* state, int id) {
      std::erase_if(static_cast<State*>(state)->listeners, [id](const Entry& e) { return e.id == id; });
    }
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
