#pragma once
// Singleton<T>: the base of the process-lived managers reached through
// T::Instance(). Reading Instance() finds the registered instance, else an
// active T in the loaded scenes, else creates an object "(singleton) T"
// carrying one; what it creates, and a single instance it finds, is kept
// across scene changes.
//
// A new T registers itself in Awake (the newest wins) unless T overrides
// Awake without calling this one. Instance() holds a per-type re-entrant
// lock for the whole read, so a read from inside the new component's Awake
// or from OnInstanceCreated on the same thread does not block.
//
// Once the application has begun to quit, Instance() creates nothing: it
// logs a warning and returns null, so code that may run during teardown
// (OnDisable, OnDestroy) must test the result.
#include <mutex>
#include <string>

#include "engine/core/Objects.h"
#include "engine/log/Log.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> hold(Lock());
    engine::World* world = engine::World::Current();
    if (!world || world->isQuitting()) {
      engine::Log::Warning(std::string("[Singleton] Instance of ") + std::string(T::kTypeName) +
                           " asked for while the application is quitting; returning none.");
      return nullptr;
    }
    if (Stored()) return Stored().get();

    Stored() = engine::Ref<T>(engine::FindObjectOfType<T>());
    if (engine::FindObjectsOfType<T>().size() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
          "scene might fix it.");
      return Stored().get();
    }
    if (!Stored()) {
      auto* holder = engine::GameObject::New("(singleton) " + std::string(T::kTypeName));
      T* created = holder->template AddComponent<T>();
      Stored() = engine::Ref<T>(created);
      static_cast<Singleton<T>*>(created)->OnInstanceCreated();
      engine::DontDestroyOnLoad(holder);
      engine::Log::Info("[Singleton] An instance of " + std::string(T::kTypeName) + " is needed in the scene, so '" +
                        holder->name() + "' was created and kept across scene changes.");
    } else {
      engine::Log::Info("[Singleton] Using instance already created: " + Stored()->gameObject()->name());
      engine::DontDestroyOnLoad(Stored()->gameObject());
    }
    return Stored().get();
  }

  // Instance() for a teardown step (OnDisable, OnDestroy) that leaves the
  // manager: none, and no warning, once the application has begun to quit,
  // since no manager is made then and there is nothing to leave.
  static T* InstanceUnlessQuitting() {
    engine::World* world = engine::World::Current();
    if (!world || world->isQuitting()) return nullptr;
    return Instance();
  }

  // The creation-time step: this component becomes the instance.
  void Awake() override { Stored() = engine::Ref<T>(static_cast<T*>(this)); }

 protected:
  // Called once on each instance that Instance() created itself. Overrides
  // call this base first.
  virtual void OnInstanceCreated() {}

 private:
  static engine::Ref<T>& Stored() {
    static engine::Ref<T> instance;  // reads empty once its object is destroyed, or in a new world
    return instance;
  }
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
};
