#pragma once
// Named actions for events bound in content (button clicks, animation
// events, logic triggers). The game registers "Type.Method" with the kind
// of its one optional argument; content names the action, its target object
// and the argument, and BoundEvent calls it.
//
// One name may be registered once per argument kind (overloads); Invoke
// takes the entry of the argument's kind. A name with one entry takes any
// call as before: a kind mismatch is refused with an error.
//
// A target that is a GameObject is searched for a component of the action's
// type, so content can name either the object or the component.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ActionArgKind { None, Int, Float, Text, Object, Asset };

struct ActionArg {
  ActionArgKind kind = ActionArgKind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
  Ref<Object> object;
  std::any asset;  // an asset reference (e.g. std::shared_ptr<AudioClip>)

  static ActionArg None() { return {}; }
  static ActionArg Int(int v) { ActionArg a; a.kind = ActionArgKind::Int; a.intValue = v; return a; }
  static ActionArg Float(float v) { ActionArg a; a.kind = ActionArgKind::Float; a.floatValue = v; return a; }
  static ActionArg Text(std::string v) { ActionArg a; a.kind = ActionArgKind::Text; a.text = std::move(v); return a; }
  static ActionArg ObjectRef(Object* o) { ActionArg a; a.kind = ActionArgKind::Object; a.object = Ref<Object>(o); return a; }
  static ActionArg Asset(std::any v) { ActionArg a; a.kind = ActionArgKind::Asset; a.asset = std::move(v); return a; }
};

class ActionRegistry {
 public:
  // The call gets the resolved target (already of the action's type).
  using Call = std::function<void(Object& target, const ActionArg& arg)>;
  // `resolve` turns the named target into the object the call expects, or null.
  using Resolve = std::function<Object*(Object& target)>;

  static void Register(const std::string& name, ActionArgKind kind, Resolve resolve, Call call);

  // Typed helpers: T is a Component (or GameObject); F takes (T&) or (T&, Arg).
  template <class T>
  static void Register(const std::string& name, std::function<void(T&)> fn) {
    Register(name, ActionArgKind::None, ResolverFor<T>(), [fn](Object& o, const ActionArg&) { fn(static_cast<T&>(o)); });
  }
  template <class T>
  static void RegisterInt(const std::string& name, std::function<void(T&, int)> fn) {
    Register(name, ActionArgKind::Int, ResolverFor<T>(), [fn](Object& o, const ActionArg& a) { fn(static_cast<T&>(o), a.intValue); });
  }
  template <class T>
  static void RegisterFloat(const std::string& name, std::function<void(T&, float)> fn) {
    Register(name, ActionArgKind::Float, ResolverFor<T>(),
             [fn](Object& o, const ActionArg& a) { fn(static_cast<T&>(o), a.floatValue); });
  }
  template <class T>
  static void RegisterText(const std::string& name, std::function<void(T&, const std::string&)> fn) {
    Register(name, ActionArgKind::Text, ResolverFor<T>(), [fn](Object& o, const ActionArg& a) { fn(static_cast<T&>(o), a.text); });
  }
  template <class T>
  static void RegisterObject(const std::string& name, std::function<void(T&, Object*)> fn) {
    Register(name, ActionArgKind::Object, ResolverFor<T>(),
             [fn](Object& o, const ActionArg& a) { fn(static_cast<T&>(o), a.object.get()); });
  }
  template <class T>
  static void RegisterAsset(const std::string& name, std::function<void(T&, const std::any&)> fn) {
    Register(name, ActionArgKind::Asset, ResolverFor<T>(), [fn](Object& o, const ActionArg& a) { fn(static_cast<T&>(o), a.asset); });
  }

  static bool Has(const std::string& name);
  // The kind registered first under `name` (None when unknown).
  static ActionArgKind ArgKindOf(const std::string& name);
  // Calls the action on `target`. Logs and returns false for an unknown name,
  // a target without the action's type, or an argument of the wrong kind.
  static bool Invoke(Object* target, const std::string& name, const ActionArg& arg = {});

  template <class T>
  static Resolve ResolverFor() {
    return [](Object& o) -> Object* {
      if (auto* t = dynamic_cast<T*>(&o)) return t;
      if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(&o)) return go->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(&o)) return c->gameObject() ? c->gameObject()->GetComponent<T>() : nullptr;
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(&o)) return c->gameObject();
      }
      return nullptr;
    };
  }
};

// One call bound in content: target, action name and argument.
struct BoundCall {
  Ref<Object> target;
  std::string action;
  ActionArg arg;
};

// Persistent calls from content, in order. A call whose target is gone is skipped.
class BoundEvent {
 public:
  void Add(BoundCall call) { calls_.push_back(std::move(call)); }
  void Add(Object* target, std::string action, ActionArg arg = {}) {
    calls_.push_back({Ref<Object>(target), std::move(action), std::move(arg)});
  }
  void Invoke() const;
  size_t size() const { return calls_.size(); }
  const std::vector<BoundCall>& calls() const { return calls_; }
  std::vector<BoundCall>& mutableCalls() { return calls_; }

 private:
  std::vector<BoundCall> calls_;
};

}  // namespace engine
