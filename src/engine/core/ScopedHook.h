#pragma once
// ScopedHook<Signature>: fills a static std::function hook for as long as its
// owner keeps it.
//
// - Set fills the hook; reset (or the owner going) clears it, but only while
//   the hook still holds what this setter put there: a newer owner's hook,
//   or a hook cleared meanwhile (a world reset), is left alone.
// - A copy starts empty (a component cloned by copy sets the hook for
//   itself); assigning a copy clears what the setter had set. Moving hands
//   the hook on.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

template <class Signature>
class ScopedHook;

template <class R, class... Args>
class ScopedHook<R(Args...)> {
 public:
  using Hook = std::function<R(Args...)>;

  ScopedHook() = default;
  ~ScopedHook() { reset(); }
  ScopedHook(const ScopedHook&) noexcept {}
  ScopedHook& operator=(const ScopedHook& other) noexcept {
    if (this != &other) reset();
    return *this;
  }
  ScopedHook(ScopedHook&& other) noexcept
      : hook_(std::exchange(other.hook_, nullptr)), mark_(std::move(other.mark_)) {}
  ScopedHook& operator=(ScopedHook&& other) noexcept {
    if (this != &other) {
      reset();
      hook_ = std::exchange(other.hook_, nullptr);
      mark_ = std::move(other.mark_);
    }
    return *this;
  }

  // Fills `hook` with `value` (clearing what this setter set before).
  // An empty value only clears what this setter set.
  void Set(Hook& hook, Hook value) {
    reset();
    if (!value) return;
    mark_ = std::make_shared<const char>();
    hook = Marked{mark_, std::move(value)};
    hook_ = &hook;
  }

  // Clears the hook if it still holds what this setter put there.
  void reset() noexcept {
    Hook* hook = std::exchange(hook_, nullptr);
    const std::shared_ptr<const char> mark = std::move(mark_);
    mark_.reset();
    if (!hook) return;
    if (const Marked* held = hook->template target<Marked>(); held && held->mark == mark) *hook = nullptr;
  }

  // Whether the hook still holds what this setter put there.
  bool holds() const {
    if (!hook_) return false;
    const Marked* held = hook_->template target<Marked>();
    return held && held->mark == mark_;
  }

 private:
  // The value as the hook holds it, with the setter's mark beside it.
  struct Marked {
    std::shared_ptr<const char> mark;
    Hook call;
    R operator()(Args... args) const { return call(std::forward<Args>(args)...); }
  };

  Hook* hook_ = nullptr;
  std::shared_ptr<const char> mark_;
};

}  // namespace engine
