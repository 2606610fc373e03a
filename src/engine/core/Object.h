#pragma once
// Object: the base of everything a Ref can name (game objects, components,
// and any engine resource that must read empty once released).
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class World;

// Declares a class's run-time type name. The game names types at run time
// (singleton object names, "(Clone)" suffixes), so the name is declared, not
// demangled from the compiler's type information.
#define ENGINE_TYPE_NAME(Name)                                        \
 public:                                                              \
  static constexpr std::string_view kTypeName = #Name;                \
  std::string_view TypeName() const override { return kTypeName; }   \
                                                                      \
 private:

class Object {
 public:
  Object();
  // A copy is a new object with its own handle (Instantiate uses this).
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual std::string_view TypeName() const { return "Object"; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  HandleId handle() const { return handle_; }
  World* world() const { return world_; }

 private:
  HandleId handle_;
  World* world_ = nullptr;
  std::string name_;
};

}  // namespace engine
