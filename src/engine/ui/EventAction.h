#pragma once
// EventAction<Args...>: the event type of UI controls (a button's onClick, a
// slider's onValueChanged) and of any component that content binds to game
// actions.
//
// It keeps two lists:
//  - persistent listeners, the ones content sets up (a scene or template
//    builder binds "Type.Method" on a target object). They are part of the
//    component's data: Instantiate copies them (and points a target inside the
//    copied tree at its copy, see RemapReferences), and RemoveAllListeners
//    leaves them alone;
//  - run-time listeners, added by code with AddListener. They belong to the
//    code that added them: a copy starts without them, and RemoveAllListeners
//    clears them.
// Invoke calls the persistent listeners first, then the run-time ones, each in
// the order it was added. A persistent listener whose target object has been
// destroyed is skipped. A listener that throws is logged and the rest still
// run, so one faulty handler cannot silence a button.
// Removing a listener while the event runs is safe (it is not called if it
// has not run yet); a listener added while it runs is called from the next
// Invoke on. A listener may destroy the event's owner (a close button that
// deletes its panel): the remaining listeners are then skipped.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace engine {

template <class... Args>
class EventAction {
 public:
  using Callback = std::function<void(Args...)>;
  // A persistent call receives its target (nullptr for a target-less action).
  using PersistentCall = std::function<void(Object* target, Args...)>;

  struct PersistentListener {
    std::string action;   // "Type.Method", as content names it
    Ref<Object> target;   // empty for an action without a target object
    PersistentCall call;
    bool hasTarget() const { return target.id().generation != 0; }
  };

  EventAction() = default;
  // Copies carry the persistent listeners only (see above); they share the
  // list until one of them changes it.
  EventAction(const EventAction& other) : persistent_(other.persistent_) {}
  EventAction& operator=(const EventAction& other) {
    if (this != &other) {
      persistent_ = other.persistent_;
      runtime_.reset();
    }
    return *this;
  }

  // --- run-time listeners -------------------------------------------------------
  // Returns an id for RemoveListener.
  int AddListener(Callback callback) {
    int id = nextId_++;
    Writable(runtime_).push_back({id, std::make_shared<Callback>(std::move(callback))});
    return id;
  }
  void RemoveListener(int id) {
    if (!Listed(id)) return;
    std::erase_if(Writable(runtime_), [id](const Entry& e) { return e.id == id; });
  }
  // Clears the run-time listeners; persistent ones stay.
  void RemoveAllListeners() { runtime_.reset(); }
  size_t listenerCount() const { return runtime_ ? runtime_->size() : 0; }

  // --- persistent listeners -----------------------------------------------------
  int AddPersistentListener(std::string action, Object* target, PersistentCall call) {
    auto& list = Writable(persistent_);
    list.push_back({std::move(action), Ref<Object>(target), std::move(call)});
    return static_cast<int>(list.size()) - 1;
  }
  // Binds a method of `target` taking the event's arguments.
  template <class T>
  int AddPersistentListener(std::string action, T* target, void (T::*method)(Args...)) {
    return AddPersistentListener(std::move(action), target,
                                 [method](Object* t, Args... args) { (static_cast<T*>(t)->*method)(args...); });
  }
  // Binds a method of `target` with one argument fixed by content (for an
  // event without arguments: a button calling "Panel.Show" with a name).
  template <class T, class A, class V>
  int AddPersistentListener(std::string action, T* target, void (T::*method)(A), V boundArgument) {
    return AddPersistentListener(std::move(action), target, [method, boundArgument](Object* t, Args...) {
      (static_cast<T*>(t)->*method)(boundArgument);
    });
  }
  void RemovePersistentListener(int index) {
    if (index < 0 || index >= GetPersistentEventCount()) return;
    auto& list = Writable(persistent_);
    list.erase(list.begin() + index);
  }
  int GetPersistentEventCount() const { return persistent_ ? static_cast<int>(persistent_->size()) : 0; }
  const PersistentListener& GetPersistentListener(int index) const {
    if (!persistent_) throw std::out_of_range("EventAction: no persistent listener " + std::to_string(index));
    return persistent_->at(index);
  }

  // Instantiate support: a persistent target inside the copied tree becomes its copy.
  void RemapReferences(const CloneMap& map) {
    if (!persistent_) return;
    for (auto& p : Writable(persistent_)) map.Remap(p.target);
  }

  void Invoke(Args... args) {
    std::weak_ptr<int> alive = life_;
    // The lists as they stand now: a listener may change them or destroy
    // this event, which then copies a list before changing it (see
    // Writable), so what runs here stays as it was, without copying
    // anything while nothing changes.
    if (const std::shared_ptr<const Persistent> persistent = persistent_) {
      for (auto& p : *persistent) {
        Object* target = p.target.get();
        if (p.hasTarget() && !target) continue;
        if (!p.call) continue;
        Guard(p.action, [&] { p.call(target, args...); });
        if (alive.expired()) return;
      }
    }
    if (const std::shared_ptr<const Runtime> runtime = runtime_) {
      for (auto& e : *runtime) {
        if (alive.expired()) return;
        if (!Listed(e.id)) continue;
        Guard("listener", [&] { (*e.callback)(args...); });
      }
    }
  }

 private:
  template <class F>
  static void Guard(const std::string& what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      Log::Error("EventAction " + what + ": " + e.what());
    } catch (...) {
      Log::Error("EventAction " + what + ": unknown exception");
    }
  }

  struct Entry {
    int id;
    std::shared_ptr<Callback> callback;
  };
  using Persistent = std::vector<PersistentListener>;
  using Runtime = std::vector<Entry>;

  // A list to change: its own copy when another holds it too (a running
  // Invoke, or a copy of this event).
  template <class List>
  static List& Writable(std::shared_ptr<List>& list) {
    if (!list) {
      list = std::make_shared<List>();
    } else if (list.use_count() > 1) {
      list = std::make_shared<List>(*list);
    }
    return *list;
  }
  bool Listed(int id) const {
    if (!runtime_) return false;
    for (auto& e : *runtime_)
      if (e.id == id) return true;
    return false;
  }

  std::shared_ptr<Persistent> persistent_;
  std::shared_ptr<Runtime> runtime_;
  int nextId_ = 1;
  // Expires with this event (never copied), so Invoke notices its own end.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
