#pragma once
// Subscription: the handle a callback list gives out for one callback it
// holds, so that the callback ends with whoever keeps the handle.
//
// - Destroying or resetting the handle removes the callback from its list.
// - A handle whose list has gone first does nothing.
// - Resetting while the list is running its callbacks is safe: the list
//   skips the callback from then on, as its own removal does.
// - A copy starts empty (a component cloned by copy subscribes for itself);
//   assigning a copy drops what the handle held. Moving hands the callback on.
//
// A list gives out handles through the constructor below: `list` is a weak
// pointer to whatever `remove` takes (the list's shared state, or the list
// itself aliased onto a token it owns), which expires when the list goes.
#include <memory>
#include <utility>

namespace engine {

class Subscription {
 public:
  using RemoveFn = void (*)(void* list, int id);

  Subscription() = default;
  Subscription(std::weak_ptr<void> list, RemoveFn remove, int id)
      : list_(std::move(list)), remove_(remove), id_(id) {}
  ~Subscription() { reset(); }

  Subscription(const Subscription&) noexcept {}
  Subscription& operator=(const Subscription& other) noexcept {
    if (this != &other) reset();
    return *this;
  }
  Subscription(Subscription&& other) noexcept
      : list_(std::move(other.list_)), remove_(std::exchange(other.remove_, nullptr)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      list_ = std::move(other.list_);
      remove_ = std::exchange(other.remove_, nullptr);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }

  // Removes the callback (if its list is still there) and empties the handle.
  void reset() noexcept {
    const RemoveFn remove = std::exchange(remove_, nullptr);
    const std::shared_ptr<void> list = std::exchange(list_, {}).lock();
    const int id = std::exchange(id_, 0);
    if (remove && list) remove(list.get(), id);
  }

  // Whether the handle holds a callback of a list that is still there.
  bool active() const { return remove_ && !list_.expired(); }
  explicit operator bool() const { return active(); }

 private:
  std::weak_ptr<void> list_;
  RemoveFn remove_ = nullptr;
  int id_ = 0;
};

}  // namespace engine
