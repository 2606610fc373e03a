#pragma once
// TweenId: the tag a tween carries so that it can be found again by
// KillById / CompleteById. An id is a number, a string or an engine object
// (a component tagging its own tweens); an id made from an object compares
// by the object's handle, so it still matches after the object is gone.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int value) : value_(int64_t{value}) {}
  TweenId(int64_t value) : value_(value) {}
  TweenId(std::string value) : value_(std::move(value)) {}
  TweenId(std::string_view value) : value_(std::string(value)) {}
  TweenId(const char* value) : value_(std::string(value ? value : "")) {}
  TweenId(const Object* object) {
    if (object) value_ = object->handle();
  }

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId& other) const = default;

 private:
  std::variant<std::monostate, int64_t, std::string, HandleId> value_;
};

}  // namespace engine
