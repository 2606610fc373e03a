#pragma once
// SingletonComponent<T>: the lighter singleton base. Instance() finds an
// active T in the loaded scenes or creates an object named after T with one,
// and keeps it across scene changes; no lock and no log line. A T created
// while another is the instance removes itself (only the component; its
// object and other components stay). Overrides of Awake call this one first
// and then do their own set-up, which runs in either case.
//
// Once the application has begun to quit, Instance() creates nothing: it
// logs a warning and returns null.
#include <string>

#include "engine/core/Objects.h"
#include "engine/log/Log.h"

template <class T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    engine::World* world = engine::World::Current();
    if (!world || world->isQuitting()) {
      engine::Log::Warning(std::string("[SingletonComponent] Instance of ") + std::string(T::kTypeName) +
                           " asked for while the application is quitting; returning none.");
      return nullptr;
    }
    if (!Stored()) {
      Stored() = engine::Ref<T>(engine::FindObjectOfType<T>());
      if (!Stored()) {
        auto* holder = engine::GameObject::New(std::string(T::kTypeName));
        Stored() = engine::Ref<T>(holder->template AddComponent<T>());
      }
      engine::DontDestroyOnLoad(Stored()->gameObject());
    }
    return Stored().get();
  }

  // The creation-time step: a component that is not the instance removes itself.
  void Awake() override {
    if (Instance() != static_cast<T*>(this)) engine::Destroy(this);
  }

 private:
  static engine::Ref<T>& Stored() {
    static engine::Ref<T> instance;
    return instance;
  }
};
