#pragma once
// JsonAsset: an asset of kind "json", parsed when it is loaded (a syntax
// error fails the load with the line and column), mapped to a record on demand.
#include <optional>
#include <string>

#include "engine/assets/Json.h"

namespace engine {

class JsonAsset {
 public:
  JsonAsset(std::string name, std::string text, nlohmann::json value)
      : name_(std::move(name)), text_(std::move(text)), value_(std::move(value)) {}

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  const nlohmann::json& json() const { return value_; }

  template <class T>
  std::optional<T> As(std::string* error = nullptr) const {
    return FromJson<T>(value_, error);
  }

 private:
  std::string name_;
  std::string text_;
  nlohmann::json value_;
};

}  // namespace engine
