#pragma once
// Routine: a frame-stepped routine on C++20 coroutines.
//
//   Routine FadeOut(Ref<Image> image) {
//     co_await WaitForSeconds(0.5f);
//     co_await LoadSomething();          // a nested Routine
//     co_await request;                  // any std::shared_ptr<AsyncOperation>
//     co_yield 0.5f;                     // a value for the driver; resumes next frame
//   }
//   component->StartCoroutine(FadeOut(image));
//
// A routine that needs to see what a child yields runs it value by value:
//
//   Routine download = Download(url);
//   while (auto item = co_await download.NextYield()) {  // nullopt once it ends
//     if (IsProgress(*item)) ShowProgress(*item);
//     co_yield *item;                                     // hand it on, if wanted
//   }
//
// The child runs as part of the caller: its waits are the caller's waits,
// and each value it (or a routine it awaits) yields comes back to the caller
// instead of going to the driver; the next NextYield resumes it.
//
// A routine is lazy: it starts when StartCoroutine (or a manual Step) runs it,
// and runs at once up to its first wait. Waits resume no earlier than the
// next frame, except a nested routine (the parent resumes in the frame the
// child ends) and an operation that is already done. A timed wait whose
// length is not a finite number of zero or more (NaN, negative, infinite)
// ends at the next frame with one warning naming the routine's host: a bad
// value computed somewhere upstream must not park a routine for ever.
//
// A routine's frame lives in a recycled block (RecycledBlocks): starting a
// routine of a kind that has run before allocates nothing.
//
// Rules for routine code: take parameters by value, and keep no raw pointer
// or reference across a wait, only Refs: the host may be gone on resume, in
// which case the routine is destroyed instead (its locals' destructors run).
#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/RecycledBlocks.h"

namespace engine {

// --- awaitables -------------------------------------------------------------
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
};

// What a suspended routine waits for.
struct WaitCondition {
  enum class Kind { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, EndOfFrame, Until, Operation };
  WaitCondition() = default;
  explicit WaitCondition(Kind k) : kind(k) {}
  Kind kind = Kind::None;
  double until = 0;                       // Seconds: scaled time; SecondsRealtime: real time
  std::optional<float> refusedSeconds;    // Seconds kinds: the bad length the wait was given
  std::function<bool()> ready;            // Until (WaitWhile is negated on the way in)
  std::shared_ptr<AsyncOperation> operation;
  int64_t frame = 0;                      // frame in which the wait began
  int64_t fixedStep = 0;                  // fixed step count when the wait began
};

// Shared by every frame of one routine chain (a root and its nested children).
struct RoutineState {
  std::coroutine_handle<> leaf;           // the innermost frame, the one to resume
  WaitCondition wait;
  std::any current;                       // last yielded value
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Where the values of a child run by NextYield go: the routine awaiting
  // the next value, the frame to resume for the one after, and the value.
  struct YieldTap {
    std::coroutine_handle<> observer;
    std::coroutine_handle<> resumeAt;
    std::optional<std::any> value;
  };
  struct NextYieldRequest {
    Routine* child;
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    YieldTap* tap = nullptr;  // set inside a child run by NextYield, and in what it awaits

    static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RecycledBlocks::Give(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          if (p.state) p.state->leaf = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // Suspends to the driver, or, inside a child run by NextYield, hands
    // the value to the routine waiting for it.
    struct YieldAwaiter {
      YieldTap* tap;
      RoutineState* state;
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> h) noexcept {
        if (!tap) return std::noop_coroutine();
        tap->resumeAt = h;
        if (state) state->leaf = tap->observer;
        return tap->observer;
      }
      void await_resume() const noexcept {}
    };
    template <class T>
    YieldAwaiter yield_value(T&& value) {
      if (tap) {
        tap->value.emplace(std::forward<T>(value));
        return {tap, state};
      }
      if (state) {
        state->current = std::any(std::forward<T>(value));
        SetWait(WaitCondition{WaitCondition::Kind::NextFrame});
        state->leaf = Handle::from_promise(*this);
      }
      return {nullptr, state};
    }

    struct WaitAwaiter {
      WaitCondition condition;
      bool await_ready() const {
        return condition.kind == WaitCondition::Kind::Operation && condition.operation &&
               condition.operation->isDone();
      }
      void await_suspend(Handle h) {
        auto& p = h.promise();
        if (p.state) {
          p.SetWait(std::move(condition));
          p.state->leaf = h;
        }
      }
      void await_resume() const {}
    };
    struct ChildAwaiter;
    struct NextYieldAwaiter;

    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForFixedUpdate);
    WaitAwaiter await_transform(WaitForEndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    // Re-arms a wait read from another routine's Waiting(): a driver that
    // steps a routine by hand hands that routine's wait on to its own driver.
    WaitAwaiter await_transform(WaitCondition c) { return {std::move(c)}; }
    template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
    WaitAwaiter await_transform(const std::shared_ptr<Op>& op) {
      WaitCondition c{WaitCondition::Kind::Operation};
      c.operation = op;
      return {std::move(c)};
    }
    ChildAwaiter await_transform(Routine child);
    NextYieldAwaiter await_transform(NextYieldRequest request);

    void SetWait(WaitCondition c);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept
      : handle_(std::exchange(o.handle_, {})), ownState_(std::move(o.ownState_)), tap_(std::move(o.tap_)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
      ownState_ = std::move(o.ownState_);
      tap_ = std::move(o.tap_);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Inside another routine: `co_await child.NextYield()` runs this routine
  // (not started yet, or run only this way) until it yields a value, which
  // it gives, or ends, which gives nullopt; the child is kept by the caller.
  NextYieldRequest NextYield() { return {this}; }

  // Manual driving, for code that steps a routine itself: resumes the
  // innermost frame once, ignoring what it waits for. Returns false once the
  // routine has finished. Rethrows an exception the routine ended with.
  bool Step();
  // The value of the co_yield the routine is suspended at; empty when it is
  // suspended at a wait (co_await) or has yielded nothing yet. Resuming
  // clears it, so a driver never mistakes an old value for a new one.
  const std::any& Current() const;
  // What the routine waits for now (for drivers that honour waits).
  const WaitCondition& Waiting() const;

  // Scheduler use: attaches the shared state and resumes the innermost frame.
  void Attach(RoutineState* state);
  void ResumeLeaf();
  std::exception_ptr exception() const { return handle_ ? handle_.promise().exception : nullptr; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
    ownState_.reset();
    tap_.reset();
  }
  Handle handle_{};
  std::unique_ptr<RoutineState> ownState_;  // for manual stepping
  std::unique_ptr<YieldTap> tap_;           // once run by NextYield
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() const { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
      auto& cp = child.handle_.promise();
      cp.state = parent.promise().state;
      cp.continuation = parent;
      cp.tap = parent.promise().tap;  // a nested routine's values go where its parent's go
      if (cp.state) cp.state->leaf = child.handle_;
      return child.handle_;
    }
    void await_resume() {
      if (child.handle_ && child.handle_.promise().exception)
        std::rethrow_exception(child.handle_.promise().exception);
    }
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
  return ChildAwaiter{std::move(child)};
}

struct Routine::promise_type::NextYieldAwaiter {
    Routine* child;
    bool await_ready() const { return child->done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
      auto& cp = child->handle_.promise();
      if (!child->tap_) {  // first call: the child joins the caller's chain
        child->tap_ = std::make_unique<YieldTap>();
        child->tap_->resumeAt = child->handle_;
        cp.state = parent.promise().state;
        cp.continuation = parent;
        cp.tap = child->tap_.get();
      }
      child->tap_->observer = parent;
      child->tap_->value.reset();
      if (cp.state) cp.state->leaf = child->tap_->resumeAt;
      return child->tap_->resumeAt;
    }
    std::optional<std::any> await_resume() {
      if (child->done()) {
        if (child->handle_ && child->handle_.promise().exception)
          std::rethrow_exception(child->handle_.promise().exception);
        return std::nullopt;
      }
      return std::move(child->tap_->value);
    }
};

inline Routine::promise_type::NextYieldAwaiter Routine::promise_type::await_transform(NextYieldRequest request) {
  return NextYieldAwaiter{request.child};
}

// Handle to a routine started on a component; empty when the start finished it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
